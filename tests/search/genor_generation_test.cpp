/*
 * Checks how GenerateVariants lengthens a list of search strings with the variants that rewriting
 * rules yield. A list goes in, is changed in place and is mostly read back through ComparedOf, so
 * contents and order are both tested. New strings go behind the given ones, point to the string
 * they came from, and are left out when the list already holds the same bytes. The returned
 * outcome tells how many were added and whether a closure was cut short.
 */
#include "search/genor_generation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orthography/genor_closure.h"

namespace varlo {
namespace {

cArrowList StringsOf(std::initializer_list<const char*> compared) {
  cArrowList strings;
  int order = 0;
  for (const char* word : compared) {
    auto string = std::make_unique<cArrow>();
    string->text = word;
    string->compared = word;
    string->order = order++;
    strings.push_back(std::move(string));
  }
  return strings;
}

std::vector<std::string> ComparedOf(const cArrowList& strings) {
  std::vector<std::string> compared;
  for (const auto& string : strings) compared.push_back(string->compared);
  return compared;
}

const GenorRules kPhToF{.rules = {{1, "PH", "F", "1"}}, .maxGenorLevel = 1};

TEST(GenerateVariants, CopiesTheOriginForEachVariant) {
  cArrowList strings;
  strings.push_back(std::make_unique<cArrow>());
  cArrow* origin = strings[0].get();
  origin->text = "photographe";
  origin->compared = "PHOTOGRAPHE";
  origin->position = WordEnd;
  origin->exclude = true;
  origin->order = 7;

  const GenerationOutcome outcome = GenerateVariants(strings, kPhToF, 1, nullptr);

  // PH stands in two places, each rewritten or not, which makes four spellings; less the original,
  // three.
  EXPECT_EQ(outcome.added, 3u);
  EXPECT_FALSE(outcome.boundReached);
  EXPECT_FALSE(outcome.genorListFailed);
  EXPECT_EQ(ComparedOf(strings), (std::vector<std::string>{"PHOTOGRAPHE", "FOTOGRAFE", "FOTOGRAPHE", "PHOTOGRAFE"}));
  // The list owns its strings through unique_ptr, so growing it moves the pointers and not the
  // strings. The `source` pointers rest on this.
  EXPECT_EQ(strings[0].get(), origin);
  EXPECT_EQ(origin->text, "photographe");
  EXPECT_EQ(origin->source, nullptr);
  for (std::size_t i = 1; i < strings.size(); ++i) {
    const cArrow& generated = *strings[i];
    EXPECT_TRUE(generated.text.empty());
    EXPECT_EQ(generated.position, WordEnd);
    EXPECT_TRUE(generated.exclude);
    EXPECT_EQ(generated.order, 7);
    EXPECT_EQ(generated.source, origin);
  }
}

TEST(GenerateVariants, AStringWithoutVariantAddsNothing) {
  cArrowList strings = StringsOf({"MOT", "AUTRE"});
  EXPECT_EQ(GenerateVariants(strings, kPhToF, 1, nullptr).added, 0u);
  EXPECT_EQ(ComparedOf(strings), (std::vector<std::string>{"MOT", "AUTRE"}));
  // A rule above the generation level brings nothing either.
  cArrowList photo = StringsOf({"PHOTO"});
  EXPECT_EQ(GenerateVariants(photo, kPhToF, 0, nullptr).added, 0u);
  EXPECT_EQ(photo.size(), 1u);
}

TEST(GenerateVariants, AddsASharedVariantOnceAfterItsFirstOrigin) {
  const GenorRules rules{.rules = {{1, "PH", "F", "1"}, {1, "FF", "F", "1"}}};
  cArrowList strings = StringsOf({"PHARE", "FFARE"});
  // PH to F turns PHARE into FARE, and FF to F turns FFARE into FARE too; the second finds it
  // taken.
  EXPECT_EQ(GenerateVariants(strings, rules, 1, nullptr).added, 1u);
  EXPECT_EQ(ComparedOf(strings), (std::vector<std::string>{"PHARE", "FFARE", "FARE"}));
  EXPECT_EQ(strings[2]->source, strings[0].get());
}

TEST(GenerateVariants, SkipsAVariantEqualToAnyStringOfTheList) {
  cArrowList strings = StringsOf({"PHARE", "FARE"});
  // FARE stands after PHARE in the list, so the check must cover the strings still to be expanded
  // as well.
  EXPECT_EQ(GenerateVariants(strings, kPhToF, 1, nullptr).added, 0u);
  EXPECT_EQ(strings.size(), 2u);
}

TEST(GenerateVariants, ComparesWithTheListByteForByte) {
  // Unlike the words of a closure, the list's strings differ by case.
  cArrowList strings = StringsOf({"Fare", "PHARE"});
  EXPECT_EQ(GenerateVariants(strings, kPhToF, 1, nullptr).added, 1u);
  EXPECT_EQ(ComparedOf(strings), (std::vector<std::string>{"Fare", "PHARE", "FARE"}));
  EXPECT_EQ(strings[2]->source, strings[1].get());
}

TEST(GenerateVariants, ExpandsOnlyTheStringsItWasGiven) {
  cArrowList strings = StringsOf({"PHOTO"});
  ASSERT_EQ(GenerateVariants(strings, kPhToF, 1, nullptr).added, 1u);
  // A second generation finds the variant already there and adds nothing.
  EXPECT_EQ(GenerateVariants(strings, kPhToF, 1, nullptr).added, 0u);
  EXPECT_EQ(ComparedOf(strings), (std::vector<std::string>{"PHOTO", "FOTO"}));
}

TEST(GenerateVariants, SaysWhenAClosureStoppedAtItsBound) {
  const GenorRules rules{.rules = {{1, "A", "AA", "1"}}};
  cArrowList strings = StringsOf({"MOT", "A"});
  const GenerationOutcome outcome = GenerateVariants(strings, rules, 1, nullptr);
  EXPECT_TRUE(outcome.boundReached);
  // The rule makes A into AA, AAA and so on, one variant for each length from 2 to
  // kMaxVariantBytes, hence the minus one. MOT adds nothing, and the bound met by A alone sets the
  // flag for the whole call.
  EXPECT_EQ(outcome.added, kMaxVariantBytes - 1);
}

}  // namespace
}  // namespace varlo
