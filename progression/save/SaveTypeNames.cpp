/*
 * Builds the text names of generic collection types for the save stream. A caller first pairs a
 * plain type name with its library through GameArgument or CoreArgument, then passes the result to
 * one of the collection methods. Those all go through one helper that renders the finished name,
 * and no state is kept.
 */
#include "progression/save/SaveTypeNames.h"

using engine::nrbf::QualifiedTypeName;
using engine::nrbf::TypeName;

namespace {

// The number after the backtick in a definition is its count of type arguments, so callers pass
// one for `1 and two for `2. The array suffix belongs to the whole generic type: "[]" makes an
// array of pairs.
std::string Generic(std::string_view definition, std::vector<QualifiedTypeName> arguments,
                    std::string arraySuffix = {}) {
  return TypeName{std::string(definition), std::move(arguments), std::move(arraySuffix)}.ToString();
}

}  // namespace

QualifiedTypeName SaveTypeNames::GameArgument(std::string_view type) {
  return QualifiedTypeName{TypeName{std::string(type), {}, {}}, std::string(kGameLibraryFullName)};
}

QualifiedTypeName SaveTypeNames::CoreArgument(std::string_view type) {
  return QualifiedTypeName{TypeName{std::string(type), {}, {}}, std::string(kCoreLibraryFullName)};
}

std::string SaveTypeNames::List(const QualifiedTypeName& element) { return Generic(kList, {element}); }

std::string SaveTypeNames::Dictionary(const QualifiedTypeName& key, const QualifiedTypeName& value) {
  return Generic(kDictionary, {key, value});
}

std::string SaveTypeNames::KeyValuePair(const QualifiedTypeName& key, const QualifiedTypeName& value) {
  return Generic(kKeyValuePair, {key, value});
}

std::string SaveTypeNames::KeyValuePairArray(const QualifiedTypeName& key, const QualifiedTypeName& value) {
  return Generic(kKeyValuePair, {key, value}, "[]");
}

std::string SaveTypeNames::Comparer(const QualifiedTypeName& key) { return Generic(kDefaultComparer, {key}); }
