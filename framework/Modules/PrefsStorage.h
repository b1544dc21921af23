#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Serialization/IPrefsSerializer.h"
#include "framework/Serialization/PrefsCipher.h"
#include "platform/Reflection/TypeDescription.h"

#include <memory>
#include <optional>
#include <span>

namespace Olvane::Engine
{
inline namespace Modules
{

/// Keeps typed values as text, enciphered if asked, in the platform's preferences store. Reading and writing throw
/// `NotInitializedException` before `Initialize`. A value that cannot be read is logged, left in the store and answered
/// with the default. Keys are whole store keys, usually made by `GetTypePrefixedKey`.
class PrefsStorage final : public BehaviourAwareSingleton<PrefsStorage>
{
public:
    /// Where the list of all written keys is stored.
    static constexpr const char* AllKeysKey = "PrefsStorage.AllKeys";

    /// The value types that a pass over the marked members is limited to. Left unset, it takes all.
    using TypeFilter = std::optional<std::vector<Type>>;

    Event<> Initialized;

    /// The marked members of the given types, and of the assemblies' marked types, are loaded now and stored by every
    /// `Save`.
    void Initialize(std::optional<std::string> appId, std::shared_ptr<Serialization::IPrefsSerializer> serializer,
                    bool useCrypto, const std::vector<TypeDescription>& serializedTypes = {},
                    const std::vector<Assembly>& serializedTypesAssemblies = {});
    bool IsInitialized() const { return _isInitialized; }

    /// The application id, the short name of the class and the key, with dots between.
    template <class T>
    std::string GetTypePrefixedKey(std::string_view key) const
    {
        return PrefixedKey(Type::Of<T>().ShortName(), key);
    }

    /// The same with the run-time class of an object.
    template <class T>
    std::string GetTypePrefixedKey(std::string_view key, const T& obj) const
    {
        return PrefixedKey(Type::Of(obj).ShortName(), key);
    }

    AnyValue GetValue(ValueType type, const std::string& key, const AnyValue& defaultValue = {}) const;

    template <class T>
    T GetValue(const std::string& key, T defaultValue = T()) const
    {
        const AnyValue value = GetValue(ValueType::Of<T>(), key, AnyValue::ViewOf(defaultValue));
        return value ? std::move(value.As<T>()) : std::move(defaultValue);
    }

    /// True when the value was stored. It reaches the disk with the next `Save`.
    bool SetValue(const std::string& key, const AnyValue& value);

    template <class T>
    bool SetValue(const std::string& key, const T& value)
    {
        return SetValue(key, AnyValue::ViewOf(value));
    }

    /// Stores the marked members and the key list, and flushes the store.
    void Save();

    /// Deletes every key in the list, without a flush.
    void DeleteAll();

    /// Asks the key list, not the store.
    bool HasKey(std::string_view key) const;
    std::vector<std::string> GetAllKeys() const;

    /// From now on the values of these keys, and only these, stay plain.
    void SkipEncryptionOnKeys(std::vector<std::string> keys) { _skipEncryptionOnKeys = std::move(keys); }

    // Each works on the first active component, or the first asset, of each type.
    void LoadAttributesWithTypes(std::span<const TypeDescription> classTypes, const TypeFilter& propertyTypes = {},
                                 const TypeFilter& fieldTypes = {});
    void SaveAttributesWithTypes(std::span<const TypeDescription> classTypes, const TypeFilter& propertyTypes = {},
                                 const TypeFilter& fieldTypes = {});

private:
    void RequireInitialized() const;
    void LoadKeys();
    std::string PrefixedKey(std::string_view className, std::string_view key) const;
    std::string MemberKey(const MemberDescription& member) const;

    AnyValue GetValueInner(ValueType type, const std::string& key, const AnyValue& defaultValue) const;
    void SetLocalEncryptedValue(const std::string& key, std::string stored);

    bool IsEnciphered(const std::string& key) const;
    std::optional<std::string> EncryptValue(const std::string& key, std::string text) const;
    std::optional<std::string> DecryptValue(const std::string& key, std::string stored) const;

    bool _isInitialized = false;
    std::shared_ptr<Serialization::IPrefsSerializer> _serializer;
    std::vector<TypeDescription> _serializedTypes;
    std::vector<std::string> _keys;

    /// There is one exactly while enciphering is on.
    std::optional<Serialization::PrefsCipher> _cipher;
    std::optional<std::string> _appId;
    std::vector<std::string> _skipEncryptionOnKeys;
};

} // namespace Modules
} // namespace Olvane::Engine
