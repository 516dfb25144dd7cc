# Whole campaigns, played by the `playtest` program. Each variant meets each way of treating videos, with a seed of its
# own. The release build plays a spread of them in full; otherwise they only get past the first table and mission, and
# so they do in a cross build, whose emulator takes a quarter of an hour for a whole campaign.

set(long_campaigns Variant0_decline Variant0_accept Variant1_close Variant1_accept Variant2_unavailable)

set(seed 0)
foreach(variant RANGE 2)
    foreach(ads IN ITEMS accept decline close unavailable)
        math(EXPR seed "${seed} + 1")
        set(name Variant${variant}_${ads})
        if(CMAKE_BUILD_TYPE STREQUAL Release AND NOT BRASSWAKE_SANITIZE AND NOT CMAKE_CROSSCOMPILING
           AND name IN_LIST long_campaigns)
            set(levels 30)
        else()
            set(levels 4)
        endif()
        add_test(NAME Campaign.${name}
                 COMMAND playtest campaign --levels ${levels} --shorter-levels ${variant} --ads ${ads} --seed ${seed})
    endforeach()
endforeach()
