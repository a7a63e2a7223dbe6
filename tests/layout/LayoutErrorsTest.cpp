/*
 * Loads one broken layout file per case and checks that the loader gives no tree and exactly one
 * fault, placed at the right file and line. The table pairs each file with the start of its
 * expected message, gtest runs the single test body once for each pair, and the function at the
 * end turns file names into test names. The loader and its registry come from the shared layout
 * fixture, so the faults about operations and enums rest on the components registered there.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "tests/layout/LayoutFixture.h"

namespace {

// A broken layout under tests/data/layouts/broken and the start of the one fault it must give.
struct BrokenLayout {
    // Relative to layouts/broken/, which the test puts in front. It also becomes the test's name,
    // so it has to be unique in the table.
    const char* file;
    // Begins with the path of the file at fault, which is not necessarily the file loaded: an
    // included layout reports under its own name.
    const char* expected;
};

// gtest finds this by argument lookup, so it must stay in the namespace of BrokenLayout. Without
// it a failing case would be printed as the raw bytes of two pointers.
void PrintTo(const BrokenLayout& b, std::ostream* os) {
    *os << b.file;
}

// The first base supplies GetParam(), the second the loader. gtest makes a new object for each
// case, so nothing the fixture's members hold from one broken file is carried to the next.
class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout>,
                         public zvtest::LayoutFixture {};

TEST_P(BrokenLayoutTest, FailsWithFileAndLine) {
    const BrokenLayout& b = GetParam();
    const std::string name = std::string("layouts/broken/") + b.file;
    eng::LayoutResult r = loader.load(name);
    // No partial tree is handed over, even when the fault is only an unresolved reference found
    // after the elements have been read.
    EXPECT_EQ(r.root, nullptr);
    // One mistake must give one message, with no further faults following from it. Being an
    // ASSERT, it also stops the test before list()[0] is read from an empty list.
    ASSERT_EQ(r.errors.size(), 1u) << r.errors.report();
    const std::string text = r.errors.list()[0].text();
    // Compares only as many characters as the table gives, so an entry can stop before a long list
    // of accepted attributes or the XML parser's own words. A message shorter than the entry is
    // simply compared whole and fails, since substr cuts the length to what is there.
    EXPECT_EQ(text.substr(0, std::string(b.expected).size()), b.expected) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenLayoutTest,
    ::testing::Values(
        BrokenLayout{"unknown_element.xml",
                     "layouts/broken/unknown_element.xml:3: unknown element <Imgae>"},
        BrokenLayout{"unknown_object_attribute.xml",
                     "layouts/broken/unknown_object_attribute.xml:2: unknown attribute 'posision' "
                     "on <object> (it takes: name, active, anchorMin"},
        BrokenLayout{"unknown_component_attribute.xml",
                     "layouts/broken/unknown_component_attribute.xml:3: unknown attribute 'txt' on "
                     "<Text> (it takes: align, blur, bold, color"},
        BrokenLayout{"attribute_on_its_own_line.xml",
                     "layouts/broken/attribute_on_its_own_line.xml:5: 'align' is not one of left, "
                     "center, right: \"middle\""},
        BrokenLayout{"bad_number.xml",
                     "layouts/broken/bad_number.xml:2: 'size' is not a number: \"big\""},
        BrokenLayout{"bad_color.xml", "layouts/broken/bad_color.xml:2: 'color' is not a colour"},
        BrokenLayout{"bad_vector.xml",
                     "layouts/broken/bad_vector.xml:3: 'size' is not two numbers (\"x y\"): "
                     "\"100\""},
        BrokenLayout{"bad_flag.xml",
                     "layouts/broken/bad_flag.xml:1: 'active' is not true or false: \"yes\""},
        BrokenLayout{"missing_picture.xml",
                     "layouts/broken/missing_picture.xml:3: missing picture "
                     "'images/ui/nothing_here.png'"},
        BrokenLayout{"picture_outside_content.xml",
                     "layouts/broken/picture_outside_content.xml:2: picture name '../secret.png' "
                     "must stay inside the content folder"},
        BrokenLayout{"unknown_operation.xml",
                     "layouts/broken/unknown_operation.xml:5: binding '#Root.Launch': no component "
                     "of '#Root' has an operation 'Launch' (it has: Probe)"},
        BrokenLayout{"unresolved_target.xml",
                     "layouts/broken/unresolved_target.xml:3: unresolved reference '#Ghost': no "
                     "object named 'Ghost'"},
        BrokenLayout{"bad_argument.xml",
                     "layouts/broken/bad_argument.xml:3: binding '#Root.Show(three)': argument "
                     "\"three\" is not an integer"},
        BrokenLayout{"missing_argument.xml",
                     "layouts/broken/missing_argument.xml:3: binding '#Root.Show()': needs an "
                     "argument (an integer)"},
        BrokenLayout{"unexpected_argument.xml",
                     "layouts/broken/unexpected_argument.xml:3: binding '#Root.Open(3)': takes no "
                     "argument, got \"3\""},
        BrokenLayout{"binding_without_operation.xml",
                     "layouts/broken/binding_without_operation.xml:3: binding '#Root' should read "
                     "Target.Operation(argument)"},
        BrokenLayout{"unresolved_reference.xml",
                     "layouts/broken/unresolved_reference.xml:3: unresolved reference 'Bar/Title': "
                     "no object at 'Bar/Title' below 'Root'"},
        BrokenLayout{"missing_component.xml",
                     "layouts/broken/missing_component.xml:3: '#Bar' has no Text"},
        BrokenLayout{"bad_enum.xml",
                     "layouts/broken/bad_enum.xml:2: 'mode' is not one of easy, hard: \"medium\""},
        BrokenLayout{"half_text.xml",
                     "layouts/broken/half_text.xml:2: 'caption' needs both languages: caption.en "
                     "is missing"},
        BrokenLayout{"text_without_language.xml",
                     "layouts/broken/text_without_language.xml:2: 'caption' is a text in two "
                     "languages"},
        BrokenLayout{"abstract_type.xml",
                     "layouts/broken/abstract_type.xml:2: <ProbeBase> is a base type"},
        BrokenLayout{"stray_text.xml",
                     "layouts/broken/stray_text.xml:3: text outside any attribute: \"Hola\""},
        BrokenLayout{"component_with_children.xml",
                     "layouts/broken/component_with_children.xml:3: <Text> takes attributes only"},
        BrokenLayout{"not_well_formed.xml",
                     "layouts/broken/not_well_formed.xml:3: not well-formed XML: "},
        BrokenLayout{"root_not_object.xml",
                     "layouts/broken/root_not_object.xml:2: the root element is <layout>, expected "
                     "<object>"},
        BrokenLayout{"two_roots.xml",
                     "layouts/broken/two_roots.xml:2: a layout file holds one root <object>"},
        BrokenLayout{"include_missing.xml",
                     "layouts/broken/include_missing.xml:3: included layout "
                     "'layouts/broken/no_such_panel.xml' cannot be read"},
        BrokenLayout{"include_without_layout.xml",
                     "layouts/broken/include_without_layout.xml:2: <include> needs a layout "
                     "attribute"},
        BrokenLayout{"include_outside_content.xml",
                     "layouts/broken/include_outside_content.xml:2: included layout "
                     "'../../etc/passwd' must stay inside the content folder"},
        BrokenLayout{"include_circle_a.xml",
                     "layouts/broken/include_circle_b.xml:3: layouts include each other in a "
                     "circle: layouts/broken/include_circle_a.xml -> "
                     "layouts/broken/include_circle_b.xml -> layouts/broken/include_circle_a.xml"},
        BrokenLayout{"include_with_fault.xml",
                     "layouts/broken/bad_number.xml:2: 'size' is not a number: \"big\""},
        // A reference is resolved once every file is read: its line is still that of its own
        // attribute, in the included file, past values that hold quotes, '>' and '='.
        BrokenLayout{"include_with_late_fault.xml",
                     "layouts/broken/late_reference_on_its_own_line.xml:4: unresolved reference "
                     "'Ghost/Title'"},
        BrokenLayout{"no_such_file.xml",
                     "layouts/broken/no_such_file.xml: layout file cannot be "
                     "read"}),
    [](const ::testing::TestParamInfo<BrokenLayout>& info) {
        // "include_circle_a.xml" -> "IncludeCircleA"
        std::string name;
        // Set at the start and after each underscore, so the next character is raised:
        // bad_number.xml gives B, a, d, then N for the n after the underscore, and ends as
        // BadNumber.
        bool upper = true;
        // Stops at the first dot, which keeps the extension out: gtest accepts only letters,
        // digits and underscores in a test name. A name without a dot ends at its terminating
        // zero.
        for (const char* c = info.param.file; *c && *c != '.'; ++c) {
            if (*c == '_') {
                upper = true;
                continue;
            }
            // toupper is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast to unsigned char. Its int result is cast back so that a
            // character is appended.
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
        // Names must differ within the suite or gtest refuses them. As underscores are dropped,
        // half_text.xml and half_Text.xml would both become HalfText.
        return name;
    });

}  // namespace
