#pragma once
// The phone's end of the bridge: messages go to the static Java method
// co.pebblet.moonvale.AndroidNDKHelper.RecieveCppMessage(String).
#ifdef __ANDROID__
#include "bridge/HostBridge.h"

#include <jni.h>

namespace bridge::android {

class AndroidHostPort : public HostPort {
public:
    /// Looks the Java class and method up once. Must run on a thread that Java started (the class
    /// loader of other threads cannot see the app's classes); sends then work from any thread.
    explicit AndroidHostPort(JavaVM* vm);
    ~AndroidHostPort() override;
    /// Nothing is sent while the Java method is missing.
    void send(const std::string& json) override;

private:
    JavaVM* vm_;
    jclass helperClass_ = nullptr;  // global reference
    jmethodID receive_ = nullptr;
};

/// Makes an AndroidHostPort the bridge's port for the life of the process. The library's loading
/// code calls this with its JavaVM on a Java thread, before the game launches; later calls do
/// nothing.
void installPort(JavaVM* vm);

}  // namespace bridge::android
#endif
