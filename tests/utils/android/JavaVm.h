#pragma once

#include <jni.h>

#include <cstdlib>
#include <string>

namespace vz {

/// One Java VM serves the whole test program, with our stand-ins for the app's native classes on its class path: a
/// process can start only one.
inline JavaVM& javaVm() {
    static JavaVM* const vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + STAND_INS;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
        return made;
    }();
    return *vm;
}

} // namespace vz
