// The library's entry point when a Java VM loads it: remembers the VM and
// routes host calls through JNI from then on.
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/jni/JniHost.h"

namespace eng {
namespace {

JavaVM*& storedVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

}  // namespace

JavaVM* loadedJavaVM() { return storedVM(); }

}  // namespace eng

#if __has_include(<jni.h>)
#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::storedVM() = vm;
    eng::setHostBridge(eng::makeJniHost(vm));
    return JNI_VERSION_1_6;
}
#endif
