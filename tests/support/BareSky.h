#pragma once

namespace bw {

/// The tallest band of rows across the main camera's picture, as a share of its height, in which every line of sight
/// rises over the horizon and meets no mesh that is drawn: bare sky. Lines are cast from ten points across each of a
/// hundred rows, and each is tested against every triangle of the meshes whose bounds it crosses.
float BareSky();

} // namespace bw
