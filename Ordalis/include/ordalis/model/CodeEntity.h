#pragma once

#include <ordalis/model/CodeEntityType.h>
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/GenericParameter.h>
#include <ordalis/model/MethodCall.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

/// One analysed type-like declaration (or a type only referenced) with what the analysis found
/// about it. A shared object: entities are held as `std::shared_ptr<CodeEntity>` and changed in
/// place, so every holder sees a change. `name`, `type` and `filename` are fixed at creation.
/// Not synchronised: one thread fills an entity, others may read it afterwards.
class ORDALIS_EXPORT CodeEntity {
public:
    /// The name of the entity that receives the records of top-level functions.
    static constexpr std::string_view globalName = "Global";

    /// Stores all seven values unchanged; no checks.
    CodeEntity(std::string name, CodeEntityType type, std::optional<std::string> filename,
               std::vector<DependencyConnection> dependencies, std::vector<MethodCall> methodCalls,
               std::vector<GenericParameter> genericParameters, bool unsure);
    CodeEntity(const CodeEntity&) = delete;
    CodeEntity& operator=(const CodeEntity&) = delete;

    /// A new shared entity; the arguments as for the constructor.
    static std::shared_ptr<CodeEntity> make(std::string name, CodeEntityType type,
                                            std::optional<std::string> filename,
                                            std::vector<DependencyConnection> dependencies = {},
                                            std::vector<MethodCall> methodCalls = {},
                                            std::vector<GenericParameter> genericParameters = {},
                                            bool unsure = false);

    /// A fresh top-level entity: name "Global", type unknown, no filename, empty lists, not
    /// unsure. There is no process-wide instance: each analysis (one per analysed file) makes its
    /// own with this and hands that same instance out for the whole file, so no analysis sees the
    /// records of another and concurrent analyses share nothing.
    static std::shared_ptr<CodeEntity> makeGlobal();

    const std::string& name() const { return m_name; }
    CodeEntityType type() const { return m_type; }
    const std::optional<std::string>& filename() const { return m_filename; }

    /// Dependencies in the order they were added. The non-const overloads change the entity in
    /// place (appending without copying the list).
    const std::vector<DependencyConnection>& dependencies() const { return m_dependencies; }
    std::vector<DependencyConnection>& dependencies() { return m_dependencies; }
    void setDependencies(std::vector<DependencyConnection> dependencies);

    const std::vector<MethodCall>& methodCalls() const { return m_methodCalls; }
    std::vector<MethodCall>& methodCalls() { return m_methodCalls; }
    void setMethodCalls(std::vector<MethodCall> methodCalls);

    const std::vector<GenericParameter>& genericParameters() const { return m_genericParameters; }
    std::vector<GenericParameter>& genericParameters() { return m_genericParameters; }
    void setGenericParameters(std::vector<GenericParameter> genericParameters);

    /// Uses of a bare name that is a module's name, to be recorded on that name only if the
    /// project declares a type of it (`condensed` decides); each with `writtenName` set, and
    /// `dependency` equal to it. Not compared, hashed or coded, like the next list.
    const std::vector<DependencyConnection>& moduleNameUses() const { return m_moduleNameUses; }
    std::vector<DependencyConnection>& moduleNameUses() { return m_moduleNameUses; }
    /// The associated types a protocol declares; a protocol that inherits it, and their
    /// extensions, use them as generic parameters.
    const std::vector<std::string>& associatedTypes() const { return m_associatedTypes; }
    void setAssociatedTypes(std::vector<std::string> names);

    /// True for placeholders made only because a method call named the type.
    bool unsure() const { return m_unsure; }
    void setUnsure(bool unsure);

    /// Equal names, types, filenames, and dependency and method-call lists equal element by
    /// element. Generic parameters and `unsure` are not compared.
    bool operator==(const CodeEntity& other) const;
    /// By name, then fewer dependencies first.
    bool operator<(const CodeEntity& other) const;
    bool operator>(const CodeEntity& other) const { return other < *this; }
    bool operator<=(const CodeEntity& other) const { return !(other < *this); }
    bool operator>=(const CodeEntity& other) const { return !(*this < other); }
    /// The name only; agrees with `==`.
    std::size_t hash() const;

    /// "\nName: <name>, Type: <type>, Filename: <filename or nothing>", then, when there are
    /// dependencies, "\nDependencies: " and one "\n- <location> - <dependency>: <type>" line per
    /// dependency in ascending dependency order. No trailing newline.
    std::string description() const;

    /// The JSON object with the keys "name", "type", "filename" (only when present),
    /// "dependencies", "methodCalls", "genericParameters" and "unsure".
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`; every key but "filename" is required and unknown
    /// keys are ignored. Never throws.
    static Result<std::shared_ptr<CodeEntity>, JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
    static Result<std::shared_ptr<CodeEntity>, JsonError> fromJsonText(std::string_view text);

private:
    std::string m_name;
    CodeEntityType m_type;
    std::optional<std::string> m_filename;
    std::vector<DependencyConnection> m_dependencies;
    std::vector<MethodCall> m_methodCalls;
    std::vector<GenericParameter> m_genericParameters;
    bool m_unsure;
    std::vector<DependencyConnection> m_moduleNameUses;
    std::vector<std::string> m_associatedTypes;
};

/// A list of shared entities, as the analysis produces and the application consumes them.
using CodeEntityList = std::vector<std::shared_ptr<CodeEntity>>;

/// Hash and equality of entities behind pointers, by value (for sets and maps keyed by entity).
/// Null pointers hash alike and equal only each other.
struct CodeEntityValueHash {
    std::size_t operator()(const std::shared_ptr<CodeEntity>& entity) const {
        return entity ? entity->hash() : 0;
    }
};

struct CodeEntityValueEqual {
    bool operator()(const std::shared_ptr<CodeEntity>& a,
                    const std::shared_ptr<CodeEntity>& b) const {
        return a && b ? *a == *b : a == b;
    }
};

} // namespace ordalis

template <> struct std::hash<ordalis::CodeEntity> {
    std::size_t operator()(const ordalis::CodeEntity& value) const { return value.hash(); }
};
