// The JNI host bridge: static methods of Java classes through a JavaVM.
// The calling thread is attached when needed; a missing method's pending
// NoSuchMethodError is cleared; local references are released.
// Host classes are found by FindClass, or, given the host activity object,
// through that activity's class loader: on Android a thread the app did not
// start from Java sees only the system's classes through FindClass, while
// the activity's loader sees the app's.
#pragma once
#include <memory>

#include "engine/platform/host/HostBridge.h"

typedef struct JavaVM_ JavaVM;  // jni.h's own typedefs
class _jobject;

namespace eng {

// `activity` (may be null) is only read here; the bridge keeps its own
// reference to the activity's class loader.
std::unique_ptr<HostBridge> makeJniHost(JavaVM* vm, _jobject* activity = nullptr);
// The VM the library was loaded into (JNI_OnLoad), or nullptr.
JavaVM* loadedJavaVM();

}  // namespace eng
