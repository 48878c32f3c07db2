/*	Command-line vocabulary of the discretiser: its options and flags.

	Keywords, descriptions, value descriptions, help defaults and short flags of both
	enumerations live in one table (CMD_Keywords.cpp), asked through CMD::KeywordList under the
	categories "Keywords::options_t" and "Keywords::flags_t"; the "unit" of an entry is its short
	flag character (a blank for none).
*/
#ifndef CMD_KeywordsH
#define CMD_KeywordsH

#include <string>

namespace CMD {

/*! The options and flags of the discretiser. */
struct Keywords {
	enum options_t {
		O_VerbosityLevel,
		O_Mode,
		O_Direction,
		O_LevelOfDetail,
		O_Selection,
		O_StretchX,
		O_StretchY,
		O_StretchZ,
		O_MinimumX,
		O_MinimumY,
		O_MinimumZ,
		O_MaximumX,
		O_MaximumY,
		O_MaximumZ,
		O_NXYZ,
		O_NXYZEach,
		O_DXYZ,
		O_OutputFile,
		NUM_O
	};

	enum flags_t {
		F_AllBoundaries,
		F_Left,
		F_Right,
		F_Top,
		F_Bottom,
		F_Front,
		F_Back,
		F_CloseOnExit,
		F_SplitAir,
		NUM_F
	};
};

/*! Texts of the command-line vocabulary by category and index.
	Each throws KOR::Exception for an unknown category or an index without entry:
	"Cannot determine keyword for enumeration type '%1' and index '%2'." ("[KeywordList::Keyword]"),
	"Cannot determine description for enumeration type '%1' and index '%2'." ("[KeywordList::Description]"),
	"Cannot determine default unit for enumeration type '%1' and index '%2'." ("[KeywordList::Unit]"),
	and alike for the value description and the help default.
*/
namespace KeywordList {
	/*! The long option name. */
	std::string Keyword(const char * category, int index);
	/*! The help text. */
	std::string Description(const char * category, int index);
	/*! The short flag character as text (a blank: none). */
	std::string Unit(const char * category, int index);
	/*! The form of the value shown in the help. */
	std::string DescriptionValue(const char * category, int index);
	/*! The default shown in the help. */
	std::string DefaultValue(const char * category, int index);
}

} // namespace CMD

#endif // CMD_KeywordsH
