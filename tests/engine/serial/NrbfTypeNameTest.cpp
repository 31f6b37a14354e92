/*
 * Feeds .NET type names to the parsers and checks the pieces they return: name, generic arguments
 * with their assemblies, and array suffix. The first test also turns a parsed name back into text
 * and expects the input unchanged. Malformed names must yield no value rather than a partial
 * result.
 */
#include <gtest/gtest.h>

#include "engine/serial/NrbfTypeName.h"

namespace engine::nrbf {
namespace {

constexpr std::string_view kGame = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCore = "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

TEST(NrbfTypeName, ParsesGenericNestedAndArrayNames) {
  const std::string text = "System.Collections.Generic.KeyValuePair`2[[CostumeId, " + std::string(kGame) +
                           "],[System.Int32, " + std::string(kCore) + "]][]";
  const auto name = TypeName::Parse(text);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->name, "System.Collections.Generic.KeyValuePair`2");
  ASSERT_EQ(name->arguments.size(), 2u);
  EXPECT_EQ(name->arguments[0].type.name, "CostumeId");
  EXPECT_EQ(name->arguments[0].assembly, kGame);
  EXPECT_EQ(name->arguments[1].type.name, "System.Int32");
  EXPECT_EQ(name->arguments[1].assembly, kCore);
  EXPECT_EQ(name->arraySuffix, "[]");
  EXPECT_EQ(name->ToString(), text);

  // A nested type keeps its + inside the name, and the argument brackets follow the innermost name
  // although the arity mark sits on the outer one.
  const auto nested = TypeName::Parse("System.Collections.Generic.EqualityComparer`1+DefaultComparer[[Outer+Inner, " +
                                      std::string(kGame) + "]]");
  ASSERT_TRUE(nested.has_value());
  EXPECT_EQ(nested->name, "System.Collections.Generic.EqualityComparer`1+DefaultComparer");
  EXPECT_EQ(nested->arguments.at(0).type.name, "Outer+Inner");

  // E lies two levels down. The mscorlib assembly follows the inner closing brackets, so it
  // belongs to the inner list and not to E.
  const auto listOfLists = TypeName::Parse("L`1[[L`1[[E, " + std::string(kGame) + "]], " + std::string(kCore) + "]]");
  ASSERT_TRUE(listOfLists.has_value());
  EXPECT_EQ(listOfLists->arguments.at(0).type.arguments.at(0).type.name, "E");
  EXPECT_EQ(listOfLists->arguments.at(0).assembly, kCore);

  EXPECT_EQ(TypeName::Parse("E[,][]")->arraySuffix, "[,][]");
  // Single brackets hold an argument without an assembly, which is accepted with an empty one.
  EXPECT_EQ(TypeName::Parse("G`1[E]")->arguments.at(0).assembly, "");
}

TEST(NrbfTypeName, ParsesQualifiedNamesAndSimpleLibraryNames) {
  const auto name = QualifiedTypeName::Parse("SaveManager+SaveData, " + std::string(kGame));
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->type.name, "SaveManager+SaveData");
  EXPECT_EQ(SimpleLibraryName(name->assembly), "Game");
  EXPECT_EQ(SimpleLibraryName("Game"), "Game");
  EXPECT_EQ(QualifiedTypeName::Parse("E")->assembly, "");
}

TEST(NrbfTypeName, RejectsMalformedNames) {
  const std::string_view bad[] = {
      "",    "[", "]", "G`1[[E, Lib]", "G`1[[E, Lib]]]", "G`1[[, Lib]]", "G`1[[E, ]]", "E[", "E[x", "G`1[[E, Lib]]x",
      ",Lib"};
  for (const std::string_view text : bad) EXPECT_FALSE(TypeName::Parse(text).has_value()) << text;
  std::string deep = "E";
  // Each round wraps the name in one more well-formed generic, so the 40 levels are refused for
  // their depth alone.
  for (int i = 0; i < 40; ++i) deep = "G`1[[" + deep + ", Lib]]";
  EXPECT_FALSE(TypeName::Parse(deep).has_value());
}

}  // namespace
}  // namespace engine::nrbf
