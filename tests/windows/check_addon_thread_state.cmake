# Checks that no function of the add-on's own code calls into the C++ runtime's per-thread state: its
# once-calls (pthread_once, behind std::call_once), the guards of function-local statics, its condition waits,
# its threads and its emulated thread-local variables. Each of them gives the module a slot of the system's
# thread-local storage, and per-thread data to every thread that touches it, which the module's unloading
# never takes back. Only the runtime's own functions may reach them (its exception handling does, on a thrown
# exception). Run with -DOBJDUMP=<objdump> -DADDON=<path to the DLL, not stripped>.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${ADDON} OUTPUT_VARIABLE code RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot disassemble ${ADDON}")
endif()
if(NOT code MATCHES "\n[0-9a-f]+ <DllMain>:")
    message(FATAL_ERROR "${ADDON} has no symbols to check (a stripped build)")
endif()
set(perThread
    pthread_once pthread_create pthread_self pthread_key_create pthread_getspecific pthread_setspecific
    pthread_cond_wait pthread_cond_timedwait __cxa_guard_acquire __emutls_get_address
    _ZNSt18condition_variable4waitERSt11unique_lockISt5mutexE _ZNSt6thread15_M_start_threadESt10unique_ptrINS_6_StateESt14default_deleteIS1_EEPFvvE
    __cxa_thread_atexit)
list(JOIN perThread "|" alternatives)
string(REGEX MATCHALL "\n[0-9a-f]+ <[^>]+>:|(call|jmp) +[0-9a-f]+ <(${alternatives})>" lines "${code}")
set(function "")
set(callers "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\n[0-9a-f]+ <([^>]+)>:")
        set(function "${CMAKE_MATCH_1}")
    elseif(line MATCHES "<([^>]+)>$")
        set(callee "${CMAKE_MATCH_1}")
        # The runtime's own: libstdc++ (std::, __cxa_, __gnu_cxx), libgcc's emulated TLS, winpthreads.
        if(NOT function MATCHES "^(_ZNSt|_ZNKSt|_ZSt|_ZN9__gnu_cxx|_ZN10__cxxabiv1|__cxa_|__gxx_|__emutls|__once_|pthread_|_pthread_|__pthread_|\\.text)")
            list(APPEND callers "${function} -> ${callee}")
        endif()
    endif()
endforeach()
if(callers)
    list(REMOVE_DUPLICATES callers)
    list(JOIN callers "\n  " listed)
    message(FATAL_ERROR "the add-on's own code reaches the runtime's per-thread state:\n  ${listed}")
endif()
message(STATUS "no function of the add-on's own code reaches the runtime's per-thread state")
