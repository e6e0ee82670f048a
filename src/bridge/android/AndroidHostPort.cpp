#ifdef __ANDROID__
#include "bridge/android/AndroidHostPort.h"

#include <mutex>

namespace bridge::android {
namespace {

constexpr const char* kHelperClass = "co/pebblet/moonvale/AndroidNDKHelper";
constexpr const char* kReceiveMethod = "RecieveCppMessage";
constexpr const char* kReceiveSignature = "(Ljava/lang/String;)V";

// A native thread attached to send a message is detached again when it ends.
struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Detacher detacher;

JNIEnv* environment(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    detacher.vm = vm;
    return env;
}

}  // namespace

AndroidHostPort::AndroidHostPort(JavaVM* vm) : vm_(vm) {
    JNIEnv* env = environment(vm_);
    if (!env) return;
    jclass local = env->FindClass(kHelperClass);
    if (!local) {
        env->ExceptionClear();
        return;
    }
    helperClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    receive_ = env->GetStaticMethodID(helperClass_, kReceiveMethod, kReceiveSignature);
    if (!receive_) env->ExceptionClear();
}

AndroidHostPort::~AndroidHostPort() {
    if (!helperClass_) return;
    if (JNIEnv* env = environment(vm_)) env->DeleteGlobalRef(helperClass_);
}

void AndroidHostPort::send(const std::string& json) {
    if (!helperClass_ || !receive_) return;
    JNIEnv* env = environment(vm_);
    if (!env) return;
    // The text is ASCII (non-ASCII is escaped), so Java's modified UTF-8 reads it unchanged.
    jstring text = env->NewStringUTF(json.c_str());
    if (!text) {
        env->ExceptionClear();
        return;
    }
    env->CallStaticVoidMethod(helperClass_, receive_, text);
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(text);
}

void installPort(JavaVM* vm) {
    static std::once_flag once;
    // Never destroyed: replies may still arrive on the host's threads while the process ends.
    std::call_once(once, [vm] { setPort(new AndroidHostPort(vm)); });
}

}  // namespace bridge::android
#endif
