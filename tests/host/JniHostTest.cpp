// The JNI host against a real Java VM: the app's own activity (android/),
// over stand-ins for SDL's activity and Android's log, and stand-in host
// classes compiled for this test. The VM runs with checked JNI; its
// complaints (a call made with an exception pending, local references
// piling up) fail the test.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/jni/JniHost.h"

namespace {

const char* const kHost = "com/tarvelle/bridal/AppActivity";
const char* const kPartial = "com/tarvelle/partial/AppActivity";
const char* const kNet = "com/tarvelle/bridal/Connectivity";
const char* const kLog = "android/util/Log";
const char* const kIsolated = "com/tarvelle/probe/Isolated";
// The app activity's log tags: what the host was asked, the debug reward.
const char* const kHostTag = "TarvelleHost";
const char* const kRewardTag = "TarvelleReward";
const std::string kOneString = "(Ljava/lang/String;)V";

JavaVM* gVm = nullptr;

// One VM for the whole process: a second JNI_CreateJavaVM fails.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The game library opens its store under the home directory: keep it
        // out of the real one.
        char dir[] = "/tmp/tarvelle-host-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home_ = dir;
        setenv("HOME", dir, 1);
        setenv("XDG_DATA_HOME", dir, 1);

        std::string classPath = std::string("-Djava.class.path=") + HOST_CLASS_DIR;
        std::string library = std::string("-Dtarvelle.library=") + GAME_LIBRARY;
        std::string checked = "-Xcheck:jni";
        std::string toStderr = "-XX:+DisplayVMOutputToStderr";
        JavaVMOption options[] = {
            {&classPath[0], nullptr}, {&library[0], nullptr}, {&checked[0], nullptr}, {&toStderr[0], nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
    // The VM stays up until the process ends; DestroyJavaVM would wait for
    // the VM's own threads.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }

private:
    std::string home_;
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Clears a pending exception and gives its text, "" when none was pending.
std::string takePendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "";
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    jclass object = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(object, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    std::string result = "an exception";
    if (!env->ExceptionCheck()) {
        const char* utf = env->GetStringUTFChars(text, nullptr);
        result = utf;
        env->ReleaseStringUTFChars(text, utf);
    }
    env->ExceptionClear();
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(thrown);
    return result;
}

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(gVm, nullptr);
        ASSERT_EQ(gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        host = eng::makeJniHost(gVm);
        observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) {
            if (e.kind == eng::EngineEvent::Kind::Host) events.push_back(e);
        });
        eng::setLogLevel(eng::LogLevel::Debug);
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) { logs.push_back({level, line}); });
        // The VM and its stand-ins outlive the tests.
        takeCalls();
        callStatic(kNet, "reset");
        if (watchVmOutput()) {
            ::testing::internal::CaptureStderr();
            capturing_ = true;
        }
    }

    // Death tests capture stderr themselves.
    virtual bool watchVmOutput() const { return true; }

    void TearDown() override {
        if (capturing_) {
            std::string vmOutput = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
        }
        if (env) {
            EXPECT_EQ(takePendingException(env), "");
        }
        eng::Events::removeObserver(observer_);
        eng::setLogSink(nullptr);
        eng::setLogLevel(eng::LogLevel::Info);
        eng::setHostBridge(nullptr);
        setLoggable(kRewardTag, false);
    }

    jclass findClass(const char* cls) {
        jclass c = env->FindClass(cls);
        EXPECT_NE(c, nullptr) << cls << ": " << takePendingException(env);
        return c;
    }

    void callStatic(const char* cls, const char* method) {
        jclass c = findClass(cls);
        env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, method, "()V"));
        EXPECT_EQ(takePendingException(env), "") << cls << "." << method;
        env->DeleteLocalRef(c);
    }

    std::string text(jstring s) {
        if (!s) return "(null)";
        const char* utf = env->GetStringUTFChars(s, nullptr);
        std::string result = utf;
        env->ReleaseStringUTFChars(s, utf);
        env->DeleteLocalRef(s);
        return result;
    }

    // What the app's activity logged it was asked since the last look,
    // joined by ' '.
    std::string takeCalls() {
        jclass c = findClass(kLog);
        jmethodID m = env->GetStaticMethodID(c, "take", "(Ljava/lang/String;)Ljava/lang/String;");
        jstring tag = env->NewStringUTF(kHostTag);
        auto joined = static_cast<jstring>(env->CallStaticObjectMethod(c, m, tag));
        EXPECT_EQ(takePendingException(env), "");
        env->DeleteLocalRef(tag);
        env->DeleteLocalRef(c);
        return text(joined);
    }

    // Switches a log tag on or off, as `adb shell setprop log.tag.X` does.
    void setLoggable(const char* tagName, bool on) {
        jclass c = findClass(kLog);
        jmethodID m = env->GetStaticMethodID(c, "setLoggable", "(Ljava/lang/String;Z)V");
        jstring tag = env->NewStringUTF(tagName);
        env->CallStaticVoidMethod(c, m, tag, on ? JNI_TRUE : JNI_FALSE);
        EXPECT_EQ(takePendingException(env), "");
        env->DeleteLocalRef(tag);
        env->DeleteLocalRef(c);
    }

    void setOnline(bool online) {
        jclass c = findClass(kNet);
        jfieldID f = env->GetStaticFieldID(c, "online", "Z");
        ASSERT_EQ(takePendingException(env), "");
        env->SetStaticBooleanField(c, f, online ? JNI_TRUE : JNI_FALSE);
        env->DeleteLocalRef(c);
    }

    int staticInt(const char* cls, const char* field) {
        jclass c = findClass(cls);
        jfieldID f = env->GetStaticFieldID(c, field, "I");
        EXPECT_EQ(takePendingException(env), "") << field;
        jint v = f ? env->GetStaticIntField(c, f) : -1;
        env->DeleteLocalRef(c);
        return v;
    }

    // Calls a static "()V" method of the app's activity (a native callback,
    // as the host calls it); gives the text of what it threw, "" when
    // nothing.
    std::string callActivity(const char* method) {
        jclass c = findClass(kHost);
        jmethodID m = env->GetStaticMethodID(c, method, "()V");
        if (!m) {
            env->DeleteLocalRef(c);
            return takePendingException(env);
        }
        env->CallStaticVoidMethod(c, m);
        std::string thrown = takePendingException(env);
        env->DeleteLocalRef(c);
        return thrown;
    }

    size_t countLogs(eng::LogLevel level, const std::string& part) const {
        size_t n = 0;
        for (const auto& l : logs)
            if (l.first == level && l.second.find(part) != std::string::npos) ++n;
        return n;
    }

    JNIEnv* env = nullptr;
    std::unique_ptr<eng::HostBridge> host;
    std::vector<eng::EngineEvent> events;
    std::vector<std::pair<eng::LogLevel, std::string>> logs;

private:
    int observer_ = 0;
    bool capturing_ = false;
};

TEST_F(JniHostTest, HostMethodsReachJavaWithTheirArguments) {
    struct Case {
        const char* method;
        std::string signature;
        const char* arg;
        const char* recorded;
    };
    const Case cases[] = {
        {"showBannerAd", "()V", nullptr, "showBannerAd"},
        {"ShowFullScreenAd", "()V", nullptr, "ShowFullScreenAd"},
        {"requestFullScreenAd", "()V", nullptr, "requestFullScreenAd"},
        {"requestRewardedVideo", "()V", nullptr, "requestRewardedVideo"},
        {"ShowRewardedVideo", "()V", nullptr, "ShowRewardedVideo"},
        {"moreApps", "()V", nullptr, "moreApps"},
        {"rateUs", "()V", nullptr, "rateUs"},
        {"exitGameAdPopup", "()V", nullptr, "exitGameAdPopup"},
        {"shareImage", kOneString, "imageNameToSave.png", "shareImage(imageNameToSave.png)"},
        {"shareImage", kOneString, "", "shareImage()"},
    };
    for (const Case& c : cases) {
        events.clear();
        std::string arg = c.arg ? c.arg : "";
        EXPECT_TRUE(host->callVoid(kHost, c.method, c.signature, c.arg ? &arg : nullptr)) << c.method;
        EXPECT_EQ(takeCalls(), c.recorded);
        ASSERT_EQ(events.size(), 1u) << c.method;
        EXPECT_EQ(events[0].a, c.method);
        EXPECT_EQ(events[0].b, arg);
        EXPECT_EQ(events[0].flag, c.arg != nullptr) << c.method;
    }
}

TEST_F(JniHostTest, MissingClassOrMethodIsSkippedWithNothingPending) {
    struct Case {
        const char* cls;
        const char* method;
        std::string signature;
    };
    const Case cases[] = {
        {"com/tarvelle/nowhere/AppActivity", "showBannerAd", "()V"},
        {"com.tarvelle.bridal.AppActivity", "showBannerAd", "()V"},  // JNI wants slashes
        {kPartial, "ShowRewardedVideo", "()V"},
        {kPartial, "shareImage", kOneString},  // it takes no argument there
        {kHost, "showBannerAd", kOneString},
        {kHost, "showbannerad", "()V"},
    };
    const std::string arg = "imageNameToSave.png";
    for (const Case& c : cases) {
        logs.clear();
        EXPECT_FALSE(host->callVoid(c.cls, c.method, c.signature, &arg)) << c.cls << "." << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.cls << "." << c.method;
        EXPECT_EQ(countLogs(eng::LogLevel::Info, c.method), 1u) << c.cls << "." << c.method;
        EXPECT_EQ(countLogs(eng::LogLevel::Warn, ""), 0u);
    }
    bool result = true;
    EXPECT_FALSE(host->callBool(kHost, "isConnectedToInternet", "()Z", result));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(result);  // untouched
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(staticInt(kPartial, "shared"), 0);
}

TEST_F(JniHostTest, ExceptionThrownByJavaIsClearedAndLoggedOnce) {
    EXPECT_TRUE(host->callVoid(kPartial, "showBannerAd", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(countLogs(eng::LogLevel::Warn, "IllegalStateException: no banner slot"), 1u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].a, "showBannerAd");

    // A query that threw has no answer.
    bool result = true;
    EXPECT_FALSE(host->callBool(kPartial, "isConnectedToInternet", "()Z", result));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(result);
    EXPECT_EQ(countLogs(eng::LogLevel::Warn, "no network service"), 1u);

    // The bridge still works afterwards.
    EXPECT_TRUE(host->callVoid(kHost, "moreApps", "()V"));
    EXPECT_EQ(takeCalls(), "moreApps");
}

TEST_F(JniHostTest, ConnectivityQueryGivesTheJavaAnswer) {
    for (bool online : {true, false, true}) {
        setOnline(online);
        bool result = !online;
        EXPECT_TRUE(host->callBool(kNet, "isConnectedToInternet", "()Z", result));
        EXPECT_EQ(result, online);
    }
    EXPECT_EQ(staticInt(kNet, "asked"), 3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].a, "isConnectedToInternet");
    EXPECT_FALSE(events[0].flag);
}

TEST_F(JniHostTest, UnsupportedSignatureIsRefusedWithoutCalling) {
    EXPECT_FALSE(host->callVoid(kHost, "takeCalls", "()Ljava/lang/String;"));
    bool result = false;
    EXPECT_FALSE(host->callBool(kNet, "isConnectedToInternet", "()V", result));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(staticInt(kNet, "asked"), 0);
}

TEST_F(JniHostTest, UnattachedThreadIsAttachedForTheCallOnly) {
    jint before = JNI_OK, after = JNI_OK;
    bool reached = false;
    std::thread worker([&] {
        void* threadEnv = nullptr;
        before = gVm->GetEnv(&threadEnv, JNI_VERSION_1_6);
        reached = host->callVoid(kHost, "rateUs", "()V");
        after = gVm->GetEnv(&threadEnv, JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_TRUE(reached);
    EXPECT_EQ(after, JNI_EDETACHED);

    // A thread the bridge did not attach stays attached.
    EXPECT_TRUE(host->callVoid(kHost, "moreApps", "()V"));
    void* mainEnv = nullptr;
    EXPECT_EQ(gVm->GetEnv(&mainEnv, JNI_VERSION_1_6), JNI_OK);
    EXPECT_EQ(takeCalls(), "rateUs moreApps");
}

std::function<void()> gFrameBody;
void JNICALL runFrameBody(JNIEnv*, jclass) {
    if (gFrameBody) gFrameBody();
}

TEST_F(JniHostTest, CallsInsideANativeFrameReleaseTheirLocalReferences) {
    jclass frame = findClass("com/tarvelle/probe/NativeFrame");
    ASSERT_NE(frame, nullptr);
    char name[] = "run";
    char signature[] = "()V";
    JNINativeMethod native{name, signature, reinterpret_cast<void*>(&runFrameBody)};
    ASSERT_EQ(env->RegisterNatives(frame, &native, 1), JNI_OK);

    // Far more calls than a native frame's 32 local references.
    const int rounds = 40;
    const std::string arg = "imageNameToSave.png";
    gFrameBody = [&] {
        bool online = false;
        for (int i = 0; i < rounds; ++i) {
            host->callVoid(kHost, "moreApps", "()V");
            host->callVoid(kHost, "shareImage", kOneString, &arg);
            host->callBool(kNet, "isConnectedToInternet", "()Z", online);
            host->callVoid(kPartial, "showBannerAd", "()V");                 // throws
            host->callVoid(kPartial, "moreApps", "()V");                     // missing method
            host->callVoid("com/tarvelle/nowhere/Host", "moreApps", "()V");  // missing class
        }
    };
    env->CallStaticVoidMethod(frame, env->GetStaticMethodID(frame, "enter", "()V"));
    gFrameBody = nullptr;
    EXPECT_EQ(takePendingException(env), "");
    env->DeleteLocalRef(frame);
    EXPECT_EQ(events.size(), 4u * rounds);
    EXPECT_EQ(staticInt(kNet, "asked"), rounds);
}

TEST_F(JniHostTest, OnLoadKeepsTheVmAndRoutesTheProcessBridgeThroughIt) {
    EXPECT_EQ(JNI_OnLoad(gVm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(eng::loadedJavaVM(), gVm);
    EXPECT_TRUE(eng::hostBridge().callVoid(kHost, "exitGameAdPopup", "()V"));
    EXPECT_EQ(takeCalls(), "exitGameAdPopup");
}

// On Android the game's thread finds the app's classes through the
// activity's class loader: a bridge given the activity reaches the classes
// of that loader, though FindClass would find other ones (here the copies
// on the class path) or none.
TEST_F(JniHostTest, GivenTheActivityHostClassesComeFromItsClassLoader) {
    jclass isolated = findClass(kIsolated);
    jmethodID make = env->GetStaticMethodID(isolated, "newActivity", "(Ljava/lang/String;)Ljava/lang/Object;");
    jmethodID take =
        env->GetStaticMethodID(isolated, "take", "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;");
    jstring dir = env->NewStringUTF(ISOLATED_CLASS_DIR);
    jobject activity = env->CallStaticObjectMethod(isolated, make, dir);
    env->DeleteLocalRef(dir);
    ASSERT_EQ(takePendingException(env), "");
    ASSERT_NE(activity, nullptr);
    auto isolatedCalls = [&] {
        jstring tag = env->NewStringUTF(kHostTag);
        auto joined = static_cast<jstring>(env->CallStaticObjectMethod(isolated, take, activity, tag));
        EXPECT_EQ(takePendingException(env), "");
        env->DeleteLocalRef(tag);
        return text(joined);
    };

    host = eng::makeJniHost(gVm, activity);
    const std::string arg = "imageNameToSave.png";
    EXPECT_TRUE(host->callVoid(kHost, "moreApps", "()V"));
    EXPECT_TRUE(host->callVoid(kHost, "shareImage", kOneString, &arg));
    bool online = true;
    EXPECT_TRUE(host->callBool(kNet, "isConnectedToInternet", "()Z", online));
    EXPECT_FALSE(online);  // the isolated helper's own answer
    EXPECT_EQ(isolatedCalls(), "moreApps shareImage(imageNameToSave.png)");
    EXPECT_EQ(takeCalls(), "") << "the class-path copy was not called";
    EXPECT_EQ(staticInt(kNet, "asked"), 0);

    // What the loader lacks is skipped like any missing class.
    logs.clear();
    EXPECT_FALSE(host->callVoid(kPartial, "moreApps", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(countLogs(eng::LogLevel::Info, "moreApps"), 1u);
    EXPECT_EQ(countLogs(eng::LogLevel::Warn, ""), 0u);

    // The bridge keeps the loader, not the caller's reference.
    env->DeleteLocalRef(activity);
    EXPECT_TRUE(host->callVoid(kHost, "rateUs", "()V"));
    host.reset();
    env->DeleteLocalRef(isolated);
}

// The game library loaded into the VM the way the app's activity loads it
// (SDL loads the libraries it names), with the host calling its native
// callbacks.
class GameLibraryTest : public JniHostTest {
protected:
    void SetUp() override {
        JniHostTest::SetUp();
        if (HasFatalFailure()) return;
        library_ = dlopen(GAME_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        jclass activityClass = findClass(kHost);
        jobject activity = env->NewObject(activityClass, env->GetMethodID(activityClass, "<init>", "()V"));
        ASSERT_EQ(takePendingException(env), "");
        ASSERT_NE(activity, nullptr);
        env->CallVoidMethod(activity, env->GetMethodID(activityClass, "loadLibraries", "()V"));
        ASSERT_EQ(takePendingException(env), "");
        env->DeleteLocalRef(activity);
        env->DeleteLocalRef(activityClass);
        // The library stays loaded in the VM from case to case: each case
        // gets a store of its own, so none sees what an earlier one stored.
        char dir[] = "/tmp/tarvelle-case-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        storeDir_ = dir;
        auto setDir = gameFunction<void(const std::string&)>(
            "_ZN3eng5Files14setWritableDirERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
        auto reset = gameFunction<void()>("_ZN3eng13resetKeyStoreEv");
        ASSERT_NE(setDir, nullptr);
        ASSERT_NE(reset, nullptr);
        setDir(storeDir_);
        reset();
    }
    void TearDown() override {
        if (auto reset = gameFunction<void()>("_ZN3eng13resetKeyStoreEv")) reset();
        if (library_) dlclose(library_);
        std::error_code ec;
        if (!storeDir_.empty()) std::filesystem::remove_all(storeDir_, ec);
        JniHostTest::TearDown();
    }

    const std::string& storeDir() const { return storeDir_; }

    // The callback is exported under its JNI name for the host class.
    bool exported(const char* callback) {
        std::string symbol = std::string("Java_com_tarvelle_bridal_AppActivity_") + callback;
        return dlsym(library_, symbol.c_str()) != nullptr;
    }

    template <typename Fn>
    Fn* gameFunction(const char* symbol) {
        return reinterpret_cast<Fn*>(dlsym(library_, symbol));
    }

private:
    void* library_ = nullptr;
    std::string storeDir_;
};

TEST_F(GameLibraryTest, RewardedVideoCallbackStoresTheReward) {
    ASSERT_TRUE(exported("callSetRewardedVideoCompleted"));
    // The game's own reading of the flag, from its copy of the store.
    auto completed = gameFunction<bool()>("_ZN11BridgeClass27checkRewardedVideoCompletedEv");
    ASSERT_NE(completed, nullptr);
    EXPECT_FALSE(completed());
    EXPECT_EQ(callActivity("callSetRewardedVideoCompleted"), "");
    EXPECT_TRUE(completed());
    // Flushed to this case's own store file at once.
    EXPECT_TRUE(std::filesystem::exists(storeDir() + "/tarvelle.sqlite"));
}

// The app's debug switch: with the log tag on, a rewarded video the game
// asks for is watched at once and the reward reaches the game.
TEST_F(GameLibraryTest, RewardedVideoCompletesAtOnceWithTheDebugLogTag) {
    auto show = gameFunction<void()>("_ZN11BridgeClass17showRewardedVideoEv");
    auto completed = gameFunction<bool()>("_ZN11BridgeClass27checkRewardedVideoCompletedEv");
    ASSERT_NE(show, nullptr);
    ASSERT_NE(completed, nullptr);
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "tag on" : "tag off");
        setLoggable(kRewardTag, on);
        show();
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(takeCalls(), "ShowRewardedVideo");
        EXPECT_EQ(completed(), on);
    }
}

TEST_F(GameLibraryTest, GameBridgeCallsReachTheHostClassesThroughTheVm) {
    // The game's own BridgeClass, routed through JNI by the library's JNI_OnLoad.
    struct Case {
        const char* symbol;
        const char* recorded;
    };
    const Case cases[] = {
        {"_ZN11BridgeClass12showBannerAdEv", "showBannerAd"},
        {"_ZN11BridgeClass16showFullScreenAdEv", "ShowFullScreenAd"},
        {"_ZN11BridgeClass19requestFullScreenAdEv", "requestFullScreenAd"},
        {"_ZN11BridgeClass20requestRewardedVideoEv", "requestRewardedVideo"},
        {"_ZN11BridgeClass17showRewardedVideoEv", "ShowRewardedVideo"},
        {"_ZN11BridgeClass8moreAppsEv", "moreApps"},
        {"_ZN11BridgeClass6rateUsEv", "rateUs"},
        {"_ZN11BridgeClass15exitGameAdPopupEv", "exitGameAdPopup"},
        {"_ZN11BridgeClass24requestTrakingPermissionEv", ""},  // nothing on this platform
    };
    for (const Case& c : cases) {
        auto call = gameFunction<void()>(c.symbol);
        ASSERT_NE(call, nullptr) << c.symbol;
        call();
        EXPECT_EQ(takeCalls(), c.recorded) << c.symbol;
        EXPECT_FALSE(env->ExceptionCheck());
    }
    auto connected = gameFunction<bool()>("_ZN11BridgeClass21isConnectedToInternetEv");
    ASSERT_NE(connected, nullptr);
    for (bool online : {true, false}) {
        setOnline(online);
        EXPECT_EQ(connected(), online);
    }
    EXPECT_EQ(staticInt(kNet, "asked"), 2);
}

TEST_F(GameLibraryTest, ScaleMyViewCallbackIsBound) {
    ASSERT_TRUE(exported("callScaleMyView"));
    EXPECT_EQ(callActivity("callScaleMyView"), "");
}

class GameLibraryDeathTest : public GameLibraryTest {
protected:
    bool watchVmOutput() const override { return false; }
};

TEST_F(GameLibraryDeathTest, BackKeyOnTheTitleScreenEndsTheProcess) {
    ASSERT_TRUE(exported("callBackOnKeyBack"));
    // A forked child would have no VM threads: re-run the binary instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(callActivity("callBackOnKeyBack"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
