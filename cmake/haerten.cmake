# Debian's hardening flags, as dpkg-buildflags gives them to every Debian package (all
# of them: hardening=+all, so that bindnow is among them): the stack protector, stack
# clash protection, _FORTIFY_SOURCE, format checks, full RELRO and immediate binding.
# Only those: the build type keeps choosing -O and -g, and the file-prefix maps stay
# out, so that paths in the tests and in the debug information are the real ones.
# Control-flow protection is added where the compiler has it and dpkg does not give it
# (dpkg on Debian 12 does not yet). None of these touches the arithmetic: the fixed
# run's pinned bits are tested in this very build.
# Without optimisation _FORTIFY_SOURCE only warns, and the sanitizers bring their
# own checks, so a Debug or sanitizer build goes without.
option(KWIEK_HAERTEN "Debian's hardening flags from dpkg-buildflags (optimised builds)" ON)

# Whether this build is to carry them, for the installation test, which holds it to them.
function(kwiek_haerten)
  if(NOT KWIEK_HAERTEN OR KWIEK_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(KWIEK_HAERTUNG_GEWOLLT OFF CACHE INTERNAL "")
    return()
  endif()
  set(KWIEK_HAERTUNG_GEWOLLT ON CACHE INTERNAL "")
  find_program(KWIEK_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT KWIEK_DPKG_BUILDFLAGS)
    message(STATUS "hardening: no dpkg-buildflags (package dpkg-dev); built without Debian's hardening flags")
    return()
  endif()
  set(alle)
  foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${KWIEK_DPKG_BUILDFLAGS} --get ${art}
                    OUTPUT_VARIABLE werte OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${art} failed")
    endif()
    separate_arguments(werte UNIX_COMMAND "${werte}")
    set(${art} ${werte})
  endforeach()
  set(uebersetzen)
  foreach(f IN LISTS CPPFLAGS CXXFLAGS)
    if(f MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|mbranch-protection|D_FORTIFY_SOURCE|U_FORTIFY_SOURCE|Wformat|Werror=format-security)")
      list(APPEND uebersetzen ${f})
    endif()
  endforeach()
  set(binden)
  foreach(f IN LISTS LDFLAGS)
    if(f MATCHES "^-Wl,-z,(relro|now)$")
      list(APPEND binden ${f})
    endif()
  endforeach()
  if(NOT uebersetzen MATCHES "-fcf-protection|-mbranch-protection")
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection KWIEK_HAT_CF_PROTECTION)
    if(KWIEK_HAT_CF_PROTECTION)
      list(APPEND uebersetzen -fcf-protection)
    endif()
  endif()
  # _FORTIFY_SOURCE may already be set by the compiler's own defaults.
  if(uebersetzen MATCHES "-D_FORTIFY_SOURCE")
    list(PREPEND uebersetzen -U_FORTIFY_SOURCE)
  endif()
  list(REMOVE_DUPLICATES uebersetzen)
  add_compile_options(${uebersetzen})
  add_link_options(${binden})
  list(JOIN uebersetzen " " a)
  list(JOIN binden " " b)
  message(STATUS "hardening: ${a} ${b}")
endfunction()
