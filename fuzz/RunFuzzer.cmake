# Runs one fuzzer for SECONDS on a fresh copy of its seed corpus in WORK and
# fails on any finding; the input that caused it is kept in WORK/artifacts.
# Called by CTest with FUZZER, SEEDS, WORK, SECONDS and MAX_LEN.
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(COPY ${SEEDS}/ DESTINATION ${WORK}/corpus)

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); its input is in ${WORK}/artifacts")
endif()
