# Run by CTest after gtest_discover_tests has listed the soak tests.
set_tests_properties(${soak_tests_TESTS} PROPERTIES LABELS soak)
