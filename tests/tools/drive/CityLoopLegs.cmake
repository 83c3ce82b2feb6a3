# The city loop's legs hand one data folder on, each starting where the last quit: they run in this order, and a leg
# whose predecessor failed is not run.
set_tests_properties("CityLoop.ANewPlayerPlaysTheFirstRoomsByTouchesAndIsPaidWhatTheyPromise"
    PROPERTIES FIXTURES_SETUP CityLoopFirstLeg)
set_tests_properties("CityLoop.AfterARestartTheMiddleRoomsArePlayedAndPaid"
    PROPERTIES FIXTURES_REQUIRED CityLoopFirstLeg FIXTURES_SETUP CityLoopMiddleLeg)
set_tests_properties("CityLoop.AfterAnotherRestartTheLastRoomsArePlayedAndPaidUntilEveryRoomIsDone"
    PROPERTIES FIXTURES_REQUIRED "CityLoopFirstLeg;CityLoopMiddleLeg")
