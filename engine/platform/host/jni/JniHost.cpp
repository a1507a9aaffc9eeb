/*
 * Calls static Java methods by class, name and signature through JNI, and falls back to an empty
 * DesktopHost when there is no VM or no jni.h at build time. A call is checked against a short
 * table of signatures, then gets the thread's JNIEnv, finds the class and the method id, makes the
 * call and turns a Java exception into a log line. The class loader captured at construction is
 * shared by later lookups. Scope order matters: local references must go before the ThreadEnv that
 * may detach the thread.
 */
#include "engine/platform/host/jni/JniHost.h"

#include "engine/base/Log.h"
#include "engine/platform/host/desktop/DesktopHost.h"

#if __has_include(<jni.h>)
#include <jni.h>

#include <cstring>

namespace eng {
namespace {

// The JNIEnv of the calling thread; attaches the thread for the scope when
// it was not attached, and detaches only what it attached.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        // A null VM, a failed attach or an unsupported version leaves env_ null, so callers must
        // test get() before use.
        if (!vm_) return;
        void* env = nullptr;
        jint rc = vm_->GetEnv(&env, JNI_VERSION_1_6);
        if (rc == JNI_EDETACHED) {
            if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
                logWarn("host: could not attach this thread to the Java VM");
                return;
            }
            // Set only after this object's own attach succeeded. A thread that Java or an outer
            // ThreadEnv attached therefore stays attached when this scope ends.
            attached_ = true;
        } else if (rc != JNI_OK) {
            logWarn("host: the Java VM does not offer JNI 1.6 (GetEnv %d)", static_cast<int>(rc));
            return;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// A local reference released at the end of the scope.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        // DeleteLocalRef is one of the few JNI functions allowed while an exception is pending, so
        // this destructor may also run on error paths.
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// Clears a pending exception; its text ("java.lang.X: message") when asked.
std::string takeException(JNIEnv* env, bool describe) {
    // An empty result means that nothing was pending; call() and keepClassLoaderOf() rely on that.
    if (!env->ExceptionCheck()) return std::string();
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Cleared before the lookups below, because FindClass and GetMethodID must not be called with
    // an exception pending.
    env->ExceptionClear();
    if (!describe || !thrown) return std::string();
    // Stays in place when toString cannot be found, throws or returns null, so the caller still
    // gets a text that is not empty and sees that something was thrown.
    std::string text = "an exception";
    LocalRef<jclass> objectClass(env, env->FindClass("java/lang/Object"));
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass.get(), "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        LocalRef<jstring> s(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
        if (s && !env->ExceptionCheck()) {
            const char* utf = env->GetStringUTFChars(s.get(), nullptr);
            if (utf) {
                text = utf;
                env->ReleaseStringUTFChars(s.get(), utf);
            }
        }
    }
    env->ExceptionClear();  // toString itself may have thrown
    return text;
}

enum class Shape { NoArgs, OneString, Bool, Unsupported };

// The signatures this bridge knows how to pass arguments for.
Shape shapeOf(const std::string& signature, bool wantBool) {
    struct Known {
        const char* signature;
        Shape shape;
        bool isBool;
    };
    static const Known known[] = {
        {"()V", Shape::NoArgs, false},
        {"(Ljava/lang/String;)V", Shape::OneString, false},
        {"()Z", Shape::Bool, true},
    };
    // Both the text and the kind of call must match: "()Z" gives Bool for callBool but Unsupported
    // for callVoid, so a mismatch is refused before any JNI call is made.
    for (const Known& k : known)
        if (signature == k.signature && k.isBool == wantBool) return k.shape;
    return Shape::Unsupported;
}

// "com/x/Y" as Class.forName and ClassLoader.loadClass spell it.
std::string dotted(std::string cls) {
    for (char& c : cls)
        if (c == '/') c = '.';
    return cls;
}

class JniHost : public HostBridge {
public:
    JniHost(JavaVM* vm, jobject activity) : vm_(vm) {
        if (activity) keepClassLoaderOf(activity);
    }
    ~JniHost() override {
        // Without a loader there is nothing to release, and the thread need not be attached.
        if (!loader_) return;
        ThreadEnv threadEnv(vm_);
        if (JNIEnv* env = threadEnv.get()) env->DeleteGlobalRef(loader_);
    }
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  const std::string* arg) override {
        return call(cls, method, signature, false, arg, nullptr);
    }

    bool callBool(const std::string& cls, const std::string& method, const std::string& signature,
                  bool& result) override {
        return call(cls, method, signature, true, nullptr, &result);
    }

private:
    // Returns false when the signature is unsupported, no JNIEnv is available, the class or method
    // is not found, or a boolean query threw. A void method that threw still counts as called.
    // `result` is written only by a query that returned normally, and may be null for void calls.
    bool call(const std::string& cls, const std::string& method, const std::string& signature, bool wantBool,
              const std::string* arg, bool* result) {
        Shape shape = shapeOf(signature, wantBool);
        if (shape == Shape::Unsupported) {
            logWarn("host: cannot call %s.%s with signature %s", cls.c_str(), method.c_str(), signature.c_str());
            return false;
        }
        // Declared before the local references, so it is destroyed after them and the thread
        // detaches last.
        ThreadEnv threadEnv(vm_);
        JNIEnv* env = threadEnv.get();
        if (!env) return false;

        LocalRef<jclass> clazz(env, findClass(env, cls));
        // When the class was not found its exception is still pending, so the method lookup is
        // skipped; the branch below clears either error.
        jmethodID id = clazz ? env->GetStaticMethodID(clazz.get(), method.c_str(), signature.c_str()) : nullptr;
        if (!id) {
            takeException(env, false);  // NoClassDefFoundError / NoSuchMethodError
            reportMissing(cls, method, signature);
            return false;
        }
        reportCall(method, arg);
        switch (shape) {
            case Shape::NoArgs:
                env->CallStaticVoidMethod(clazz.get(), id);
                break;
            case Shape::OneString: {
                // A null `arg` is passed on as a Java null, not as an empty string.
                LocalRef<jstring> text(env, arg ? env->NewStringUTF(arg->c_str()) : nullptr);
                if (arg && !text) break;  // out of memory: the error is pending
                env->CallStaticVoidMethod(clazz.get(), id, text.get());
                break;
            }
            case Shape::Bool: {
                jboolean value = env->CallStaticBooleanMethod(clazz.get(), id);
                // The returned value means nothing after an exception, so the caller's variable is
                // then left as it was.
                if (!env->ExceptionCheck()) *result = value == JNI_TRUE;
                break;
            }
            case Shape::Unsupported:
                break;
        }
        std::string thrown = takeException(env, true);
        if (thrown.empty()) return true;
        logWarn("host: %s.%s threw %s", cls.c_str(), method.c_str(), thrown.c_str());
        // A void method was reached; a query that threw has no answer.
        return shape != Shape::Bool;
    }

    // A global reference to activity.getClass().getClassLoader(), and its
    // loadClass; without them classes are found by FindClass.
    void keepClassLoaderOf(jobject activity) {
        ThreadEnv threadEnv(vm_);
        JNIEnv* env = threadEnv.get();
        if (!env) return;
        LocalRef<jclass> activityClass(env, env->GetObjectClass(activity));
        LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
        jmethodID getLoader =
            classClass ? env->GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
        // If a lookup above failed, no call is made and its exception stays pending for
        // takeException to collect.
        LocalRef<jobject> loader(env, getLoader ? env->CallObjectMethod(activityClass.get(), getLoader) : nullptr);
        std::string thrown = takeException(env, true);
        // Skipped after an earlier exception, so that the first error is the one reported.
        LocalRef<jclass> loaderClass(env, thrown.empty() ? env->FindClass("java/lang/ClassLoader") : nullptr);
        loadClass_ = loaderClass
                         ? env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                         : nullptr;
        if (thrown.empty()) thrown = takeException(env, true);
        // getClassLoader may return null without throwing, as it does for classes of the bootstrap
        // loader, so the loader is checked apart from the exception text.
        if (!loader || !loadClass_ || !thrown.empty()) {
            logWarn(
                "host: the activity's class loader is out of reach (%s); host classes are "
                "looked up by name only",
                thrown.empty() ? "none" : thrown.c_str());
            // loader_ is still null here, which is what makes findClass use FindClass.
            loadClass_ = nullptr;
            return;
        }
        // The local reference ends with this scope and is valid on this thread alone. A global one
        // can be used by later calls from other threads, until the destructor deletes it.
        loader_ = env->NewGlobalRef(loader.get());
    }

    // A local reference to the class, or null with an exception pending.
    jclass findClass(JNIEnv* env, const std::string& cls) {
        // Testing loader_ is enough: it is set only after loadClass_ was found.
        if (!loader_) return env->FindClass(cls.c_str());
        // loadClass wants dots where JNI uses slashes: "com/x/Y" is passed as "com.x.Y".
        LocalRef<jstring> name(env, env->NewStringUTF(dotted(cls).c_str()));
        if (!name) return nullptr;
        auto found = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name.get()));
        if (!env->ExceptionCheck()) return found;
        // ClassNotFoundException, left pending for the caller
        if (found) env->DeleteLocalRef(found);
        return nullptr;
    }

    JavaVM* vm_;
    // An owned global reference, or null when classes are found through FindClass.
    jobject loader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

}  // namespace

// The result is never null: without a VM the caller gets a DesktopHost with nothing registered and
// needs no check of its own.
std::unique_ptr<HostBridge> makeJniHost(JavaVM* vm, jobject activity) {
    if (!vm) {
        logWarn("host: no Java VM; host calls are skipped");
        return std::make_unique<DesktopHost>();
    }
    return std::make_unique<JniHost>(vm, activity);
}

}  // namespace eng

#else  // built without a JDK: no Java VM to call into

namespace eng {

// Takes _jobject* because jobject, jni.h's name for that pointer type, does not exist in this
// build.
std::unique_ptr<HostBridge> makeJniHost(JavaVM*, _jobject*) {
    logWarn("host: built without JNI; host calls are skipped");
    return std::make_unique<DesktopHost>();
}

}  // namespace eng

#endif
