# AddressSanitizer and UndefinedBehaviorSanitizer, the one place their flags
# are written: a report stops the run, and stack traces stay readable. The fuzz
# targets take the same flags.
set(SEXTARO_SANITIZER_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

option(SEXTARO_SANITIZE "Build everything under ASan and UBSan" OFF)
if(SEXTARO_SANITIZE)
  add_compile_options(${SEXTARO_SANITIZER_FLAGS})
  add_link_options(${SEXTARO_SANITIZER_FLAGS})
endif()
