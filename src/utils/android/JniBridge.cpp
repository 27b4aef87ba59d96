/*
 * Carries NativeBridge calls over JNI and brings callbacks back through a mailbox. The constructor
 * binds post to the Java callback class and opens the mailbox by its address. callStatic gives
 * each callback an id, post queues that id with a text under the mailbox's lock, and deliver later
 * runs the matching handlers on its caller's thread. Classes are cached as global references until
 * the destructor.
 */
#include "utils/android/JniBridge.h"

namespace vz {

namespace {

constexpr const char* CALLBACK_CLASS = "com/tulmo/vazeroz/NativeCallback";

// Runs on whichever thread the Java side calls from, so it only queues the text. The mailbox
// number is the address made by addressOf, and the mailbox must still exist when this runs.
extern "C" void JNICALL post(JNIEnv* env, jclass /*callbackClass*/, jlong mailbox, jint id, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return;
    auto& box = *reinterpret_cast<JniBridge::Mailbox*>(mailbox);
    {
        const std::lock_guard lock(box.mutex);
        // The letter takes its own copy of the characters, which are released below.
        box.letters.emplace_back(id, chars);
    }
    env->ReleaseStringUTFChars(text, chars);
}

jlong addressOf(const JniBridge::Mailbox& mailbox) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(&mailbox));
}

} // namespace

JniBridge::JniBridge(Log& log, JavaVM& vm) : log_(log), vm_(vm) {
    jclass callbackClass = findClass(CALLBACK_CLASS);
    if (!callbackClass) return;
    const JNINativeMethod natives[] = {
        {const_cast<char*>("post"), const_cast<char*>("(JILjava/lang/String;)V"), reinterpret_cast<void*>(&post)}};
    env().RegisterNatives(callbackClass, natives, 1);
    const jmethodID open = env().GetStaticMethodID(callbackClass, "open", "(J)V");
    // The first check covers the method lookup, the second an exception thrown by open itself. As
    // failed clears what it finds, one error is logged once.
    if (!failed("NativeCallback.open")) env().CallStaticVoidMethod(callbackClass, open, addressOf(*mailbox_));
    failed("NativeCallback.open");
}

JniBridge::~JniBridge() {
    // Calls that the native side makes from now on are dropped before they reach the mailbox.
    if (jclass callbackClass = findClass(CALLBACK_CLASS)) {
        const jmethodID close = env().GetStaticMethodID(callbackClass, "close", "(J)V");
        if (!failed("NativeCallback.close")) env().CallStaticVoidMethod(callbackClass, close, addressOf(*mailbox_));
        failed("NativeCallback.close");
    }
    for (const auto& [name, reference] : classes_) env().DeleteGlobalRef(reference);
}

// A JNIEnv belongs to one thread, so it is fetched at each use and not stored. GetEnv does not
// attach a thread; the caller's must be attached already.
JNIEnv& JniBridge::env() const {
    void* env = nullptr;
    vm_.GetEnv(&env, JNI_VERSION_1_6);
    return *static_cast<JNIEnv*>(env);
}

jclass JniBridge::findClass(std::string_view className) {
    const auto known = classes_.find(className);
    if (known != classes_.end()) return known->second;
    jclass local = env().FindClass(std::string(className).c_str());
    if (failed(className) || !local) return nullptr;
    // A local reference would not outlive the current native frame, so the cache needs a global
    // one. A failed lookup is not cached, and the next call tries again.
    auto global = static_cast<jclass>(env().NewGlobalRef(local));
    env().DeleteLocalRef(local);
    classes_.emplace(className, global);
    return global;
}

bool JniBridge::failed(std::string_view what) {
    if (!env().ExceptionCheck()) return false;
    // Cleared before anything else, since most JNI functions must not be called with an exception
    // pending.
    env().ExceptionClear();
    log_.warn("native call {} failed", what);
    return true;
}

NativeResult JniBridge::callStatic(std::string_view className, std::string_view method,
                                   std::vector<NativeArgument> arguments, NativeResultKind result,
                                   Subscription* callbacks) {
    jclass target = findClass(className);
    jclass callbackClass = findClass(CALLBACK_CLASS);
    if (!target || !callbackClass) return {};
    JNIEnv& jni = env();
    // Room for one reference per argument and a few more; popping the frame at the end frees them
    // together.
    jni.PushLocalFrame(static_cast<jint>(arguments.size()) + 4);

    // The signature grows with the arguments and must match the Java method exactly: an id, four
    // integers and a float with no result give "(IIIIIF)V".
    std::string signature = "(";
    std::vector<jvalue> values;
    for (NativeArgument& argument : arguments) {
        jvalue value{};
        if (auto* text = std::get_if<std::string>(&argument)) {
            signature += "Ljava/lang/String;";
            value.l = jni.NewStringUTF(text->c_str());
        } else if (const auto* integer = std::get_if<int>(&argument)) {
            signature += "I";
            value.i = *integer;
        } else if (const auto* real = std::get_if<float>(&argument)) {
            signature += "F";
            value.f = *real;
        } else {
            signature += "Lcom/tulmo/vazeroz/NativeCallback;";
            auto registration = std::make_shared<Registration>();
            registration->handler = std::move(std::get<NativeCallback>(argument).handler);
            // The Java object gets this id and the mailbox address, not the handler, so a late
            // call for an ended registration finds nothing to run.
            const int id = nextId_++;
            registrations_.emplace(id, registration);
            if (callbacks) *callbacks = Subscription(registration);
            const jmethodID make = jni.GetMethodID(callbackClass, "<init>", "(JI)V");
            value.l = jni.NewObject(callbackClass, make, addressOf(*mailbox_), id);
        }
        values.push_back(value);
    }
    signature += result == NativeResultKind::text      ? ")Ljava/lang/String;"
                 : result == NativeResultKind::integer ? ")I"
                                                       : ")V";

    const std::string name = std::string(className) + "." + std::string(method);
    NativeResult outcome;
    const jmethodID function = jni.GetStaticMethodID(target, std::string(method).c_str(), signature.c_str());
    if (!failed(name) && function) {
        if (result == NativeResultKind::text) {
            auto text = static_cast<jstring>(jni.CallStaticObjectMethodA(target, function, values.data()));
            if (!failed(name)) {
                // A null string returned without an exception still counts as success, with empty
                // text.
                outcome.ok = true;
                if (const char* chars = text ? jni.GetStringUTFChars(text, nullptr) : nullptr) {
                    outcome.text = chars;
                    jni.ReleaseStringUTFChars(text, chars);
                }
            }
        } else if (result == NativeResultKind::integer) {
            outcome.integer = jni.CallStaticIntMethodA(target, function, values.data());
            outcome.ok = !failed(name);
        } else {
            jni.CallStaticVoidMethodA(target, function, values.data());
            outcome.ok = !failed(name);
        }
    }
    jni.PopLocalFrame(nullptr);
    return outcome;
}

void JniBridge::deliver() {
    std::vector<std::pair<int, std::string>> letters;
    {
        const std::lock_guard lock(mailbox_->mutex);
        // Taking the letters out under the lock lets handlers run without it. What is posted
        // meanwhile waits for the next deliver.
        letters.swap(mailbox_->letters);
    }
    std::erase_if(registrations_, [](const auto& entry) { return entry.second->ended; });
    for (const auto& [id, text] : letters) {
        const auto registration = registrations_.find(id);
        // Tested again for each letter, because a handler earlier in this batch may have ended the
        // registration after the sweep above.
        if (registration == registrations_.end() || registration->second->ended) continue;
        // The handler may end its own registration, or others.
        const auto keep = registration->second;
        log_.guard([&] { keep->handler(text); });
    }
}

} // namespace vz
