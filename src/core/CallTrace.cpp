#include "core/CallTrace.h"

#include <backtrace.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstdlib>

// Declared here because <cxxabi.h> also declares __cxa_throw, with a type that differs between compilers.
extern "C" char* __cxa_demangle(const char* name, char* buffer, std::size_t* length, int* status);

namespace {

// The stack is gone by the time an exception is caught, so it is noted here, beside the runtime's own state of the
// throw.
thread_local std::array<void*, 48> throwFrames;
thread_local int throwDepth = 0;

int appendFrame(void* trace, std::uintptr_t /*address*/, const char* file, int line, const char* function) {
    if (!function) return 0;
    int status = 0;
    char* readable = __cxa_demangle(function, nullptr, nullptr, &status);
    const std::string_view name = readable ? readable : function;
    if (!name.starts_with("std::") && name.find(" std::__invoke") == std::string_view::npos) {
        *static_cast<std::string*>(trace) += fmt::format("    at {} ({}:{})\n", name, file ? file : "?", line);
    }
    std::free(readable);
    return 0;
}

void ignoreError(void* /*data*/, const char* /*message*/, int /*code*/) {}

} // namespace

/// Stands before the runtime's own, so that it sees what the standard library throws as well.
extern "C" void __cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
    throwDepth = backtrace(throwFrames.data(), static_cast<int>(throwFrames.size()));
    reinterpret_cast<void (*)(void*, void*, void (*)(void*))>(dlsym(RTLD_NEXT, "__cxa_throw"))(exception, type,
                                                                                               destroy);
    std::abort();
}

namespace vz {

std::string traceOfLastThrow() {
    // The library cannot free its state, so there is one for the process.
    static backtrace_state* const symbols = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    std::string trace;
    for (int frame = 1; frame < throwDepth; ++frame) {
        const auto returnAddress = reinterpret_cast<std::uintptr_t>(throwFrames[frame]);
        backtrace_pcinfo(symbols, returnAddress - 1, appendFrame, ignoreError, &trace);
    }
    return trace;
}

} // namespace vz
