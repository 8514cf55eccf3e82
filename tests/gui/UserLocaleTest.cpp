// The grids and fields show and read numbers with a point, whatever the
// user's locale: the program never adopts it. The GUI tests run a second time
// under a locale whose decimal separator is a comma (VELMORA_COMMA_LOCALE set,
// see cmake/gui.cmake), where this test makes sure that the run means it.

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

#include <wx/numformatter.h>
#include <wx/valnum.h>

#include "AppFixture.h"
#include "DialogSupport.h"
#include "Numbers.h"

namespace {

// The decimal separator of the locale that the environment names.
std::string UsersDecimalSeparator()
{
    const locale_t users = newlocale(LC_ALL_MASK, "", locale_t(0));
    if (users == locale_t(0))
        return "";
    const std::string separator = nl_langinfo_l(RADIXCHAR, users);
    freelocale(users);
    return separator;
}

TEST_F(MainFrameTest, NumbersKeepThePointUnderTheUsersLocale)
{
    const std::string users = UsersDecimalSeparator();
    if (std::getenv("VELMORA_COMMA_LOCALE") != nullptr) {
        ASSERT_EQ(",", users) << "the comma locale is missing (scripts/deps.sh makes it)";
    }

    EXPECT_STREQ(".", std::localeconv()->decimal_point);
    EXPECT_EQ('.', wxNumberFormatter::GetDecimalSeparator());
    EXPECT_EQ("12.50000000000000000", Utf8(FormatReal(12.5)));
    EXPECT_EQ(0.5, ReadReal(wxString("0.5")));
    EXPECT_EQ(0.0, ReadReal(wxString(",5")));

    // Validators tidy a field's text with the separator that they accept.
    wxTextCtrl* field = new wxTextCtrl(frame, wxID_ANY);
    field->SetValidator(EditingValueValidator());
    field->ChangeValue("0.5");
    LoseFocus(field);
    EXPECT_EQ("0.50000000000000000", Utf8(field->GetValue()));

}

} // namespace
