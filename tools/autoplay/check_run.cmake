# Plays one game, and holds its report against the targets. The pacing is tuned for 60 frames per second.

execute_process(COMMAND ${AUTOPLAY} --seed ${SEED} --fps ${FPS}
    OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "{[^\n]*}\n$" report "${output}")

function(expect_between figure least most)
    string(JSON value GET "${report}" ${figure})
    if(NOT (value GREATER_EQUAL least AND value LESS_EQUAL most))
        message(SEND_ERROR "${figure} is ${value}, and should be from ${least} to ${most}")
    endif()
endfunction()

expect_between(longest_walk_s 1 45)
expect_between(longest_to_and_fro_s 0 15)
expect_between(deepest_overlap 0 0.1)
expect_between(payments_in_passing 0 0)
if(FPS EQUAL 60)
    expect_between(first_sale_s 1 90)
    expect_between(tutorial_s 1 480)
    expect_between(longest_purchase_gap_s 1 180)
    expect_between(game_minutes 35 60)
endif()
