/*	The texts a user reads, scanned for misspellings that once were on screens and in printed
	reports: the string literals of the programs' and libraries' sources (comments left out),
	the texts of the designer forms and the words of the help pages.

	Keywords stay as files and other programs read them: a literal that is a single word of
	letters ("Sinus", "HeatConduction") is a keyword, not a text shown to a user.
*/
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

/*! A text and where it stands. */
struct UserText {
	std::string		file;
	int				line;
	std::string		text;
	/*! Given to the translation (tr(), QT_TR_NOOP(), translate()): shown, even as a single word. */
	bool			translated = false;
};

/*! True when the source before position i ends in the opening of a translation call, with
	the context argument of translate() or QT_TRANSLATE_NOOP() before the text.
*/
bool opensTranslation(const std::string & src, std::size_t i) {
	static const std::regex call("(\\btr|QT_TR_NOOP|QT_TRANSLATE_NOOP|translate)\\s*\\(\\s*(\"[^\"]*\"\\s*,\\s*)?$");
	const std::size_t from = i > 120 ? i - 120 : 0;
	return std::regex_search(src.substr(from, i - from), call);
}

/*! White space runs as one blank. */
std::string simplified(const std::string & s) {
	std::string out;
	bool blank = false;
	for (char c : s) {
		if (std::isspace(static_cast<unsigned char>(c))) {
			blank = !out.empty();
			continue;
		}
		if (blank)
			out += ' ';
		blank = false;
		out += c;
	}
	return out;
}

/*! The string literals of a C++ source; literals that follow each other (only white space or
	comments between them) are one text, as the compiler joins them. Comments and character
	literals are skipped; escapes are kept as written, except \n and \t, which become blanks.
*/
std::vector<UserText> cppLiterals(const std::string & file, const std::string & src) {
	std::vector<UserText> out;
	std::string current;
	int currentLine = 0;
	bool open = false;		// a text is being joined
	bool translated = false;
	int line = 1;
	auto close = [&]() {
		if (open)
			out.push_back({ file, currentLine, current, translated });
		open = false;
		current.clear();
	};
	auto start = [&](std::size_t i) {
		if (!open) {
			currentLine = line;
			translated = opensTranslation(src, i);
		}
		open = true;
	};
	for (std::size_t i = 0; i < src.size(); ++i) {
		const char c = src[i];
		if (c == '\n') {
			++line;
			continue;
		}
		if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
			while (i < src.size() && src[i] != '\n')
				++i;
			--i;
			continue;
		}
		if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
			i += 2;
			while (i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/')) {
				if (src[i] == '\n')
					++line;
				++i;
			}
			++i;
			continue;
		}
		if (c == '\'') {
			// a character literal (or a digit separator, which is followed by a digit)
			std::size_t j = i + 1;
			if (j < src.size() && src[j] == '\\')
				++j;
			if (j + 1 < src.size() && src[j + 1] == '\'')
				i = j + 1;
			continue;
		}
		if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
			// a raw string: R"delim( ... )delim"
			const std::size_t paren = src.find('(', i + 2);
			if (paren == std::string::npos)
				break;
			const std::string end = ")" + src.substr(i + 2, paren - i - 2) + "\"";
			const std::size_t stop = src.find(end, paren);
			if (stop == std::string::npos)
				break;
			start(i);
			current += src.substr(paren + 1, stop - paren - 1);
			line += int(std::count(src.begin() + std::ptrdiff_t(i), src.begin() + std::ptrdiff_t(stop), '\n'));
			i = stop + end.size() - 1;
			continue;
		}
		if (c == '"') {
			start(i);
			for (++i; i < src.size() && src[i] != '"'; ++i) {
				if (src[i] == '\\' && i + 1 < src.size()) {
					++i;
					if (src[i] == 'n' || src[i] == 't')
						current += ' ';
					else if (src[i] != '\n')
						current += src[i];
					continue;
				}
				if (src[i] == '\n')
					++line;
				current += src[i];
			}
			continue;
		}
		if (std::isspace(static_cast<unsigned char>(c)))
			continue;
		close();
	}
	close();
	return out;
}

/*! Markup removed (tags, entities written out) and the text simplified. */
std::string withoutMarkup(const std::string & s) {
	std::string t = std::regex_replace(s, std::regex("<[^>]*>"), " ");
	const std::pair<const char *, const char *> entities[] = {
		{ "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&apos;", "'" }, { "&#39;", "'" },
		{ "&nbsp;", " " }, { "&amp;", "&" } };
	for (const auto & e : entities)
		t = std::regex_replace(t, std::regex(e.first), e.second);
	return simplified(t);
}

/*! The texts of a designer form: its <string> elements, markup of rich texts removed. */
std::vector<UserText> uiStrings(const std::string & file, const std::string & src) {
	std::vector<UserText> out;
	const std::regex re("<string[^>]*>([^<]*)</string>");
	for (std::sregex_iterator it(src.begin(), src.end(), re), end; it != end; ++it) {
		const int line = 1 + int(std::count(src.begin(), src.begin() + it->position(0), '\n'));
		// rich texts in a form are escaped markup
		out.push_back({ file, line, withoutMarkup(withoutMarkup((*it)[1].str())) });
	}
	return out;
}

/*! The words of a help page, the page whole, so that a sentence broken over lines is one text. */
std::vector<UserText> htmlText(const std::string & file, const std::string & src) {
	return { { file, 1, withoutMarkup(src) } };
}

std::string readFile(const fs::path & p) {
	std::ifstream in(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/*! A single word of letters and digits ("Sinus", "2SINUS"): a keyword or an identifier, not a
	text, unless it is given to the translation.
*/
bool isKeyword(const std::string & s) {
	return std::regex_match(s, std::regex("[A-Za-z0-9_]+"));
}

/*! The user texts of the file, by its kind; nothing for other files. */
std::vector<UserText> userTexts(const fs::path & p, const std::string & src) {
	const std::string ext = p.extension().string();
	std::vector<UserText> texts;
	if (ext == ".cpp" || ext == ".h")
		texts = cppLiterals(p.string(), src);
	else if (ext == ".ui")
		texts = uiStrings(p.string(), src);
	else if (ext == ".html" || ext == ".htm")
		texts = htmlText(p.string(), src);
	std::vector<UserText> out;
	for (UserText & t : texts) {
		t.text = simplified(t.text);
		if (!t.text.empty() && (t.translated || !isKeyword(t.text)))
			out.push_back(t);
	}
	return out;
}

/*! A misspelling as a pattern: whole words where it is part of correct words ("wil" in "will"). */
struct Misspelling {
	const char *	text;
	bool			wholeWord;
};

const Misspelling MISSPELLINGS[] = {
	{ "calulation", false },
	{ "Mosture accumulation check", false },
	{ "accumumation", false },
	{ "wil", true },
	{ "fullfills", false },
	{ "criterium", true },
	{ "rsik", true },
	{ "According DIN 4108-3 D has a construction no risk", false },
	{ "contantly", false },
	{ "not doesn't exist", false },
	{ "realtive", false },
	{ "c6b not file possible", false },
	{ "depricated", false },
	{ "Solar adsorption coefficient", false },
	{ "Energie production rate", false },
	{ "Sinus", true },
	{ "Klimaeditor", false },
	{ "Exist and is valid", false },
	{ "DIN 4108-3 D .7.2", false },
	{ "outputs.These", false },
	{ "Rain an wind data", false },
	{ "Wind speed in m/s%", false },
	{ "dependet", false },
	{ "Setup predefined", false },
};

std::regex pattern(const Misspelling & m) {
	const std::string escaped = std::regex_replace(std::string(m.text), std::regex("[.^$|()\\[\\]{}*+?\\\\/]"), "\\$&");
	// a whole word: neither a letter before nor after it
	const std::string re = m.wholeWord ? "(^|[^A-Za-z])" + escaped + "($|[^A-Za-z])" : escaped;
	return std::regex(re, std::regex::icase);
}

/*! Every finding "file:line: misspelling in «text»" in the texts. */
std::vector<std::string> findings(const std::vector<UserText> & texts) {
	std::vector<std::string> out;
	for (const Misspelling & m : MISSPELLINGS) {
		const std::regex re = pattern(m);
		for (const UserText & t : texts)
			if (std::regex_search(t.text, re))
				out.push_back(t.file + ":" + std::to_string(t.line) + ": \"" + m.text + "\" in \"" +
							  t.text.substr(0, 200) + "\"");
	}
	return out;
}

/*! The sources of the user-visible texts: the three programs, the solver and the libraries. */
std::vector<fs::path> scannedFiles() {
	const fs::path root(VALLORN_SOURCE_DIR);
	std::vector<fs::path> dirs = { root / "Vallorn6" / "src", root / "Vallorn6" / "help", root / "Climora" / "src",
								   root / "VallornSolverUI" / "src", root / "VallornSolver" / "src" };
	for (const fs::directory_entry & e : fs::directory_iterator(root / "externals"))
		if (fs::is_directory(e.path() / "src"))
			dirs.push_back(e.path() / "src");
	std::vector<fs::path> files;
	for (const fs::path & d : dirs) {
		if (!fs::is_directory(d))
			continue;
		for (const fs::directory_entry & e : fs::recursive_directory_iterator(d))
			if (e.is_regular_file())
				files.push_back(e.path());
	}
	std::sort(files.begin(), files.end());
	return files;
}

} // namespace


/*	The scanner itself on a small source: what it must find and what it must leave. */
TEST(UserTextSpelling, theScanFindsTextsAndLeavesCommentsAndKeywords) {
	const std::string cpp =
		"// a comment about the calulation stays unread\n"
		"/* and the Sinus keyword in a comment */\n"
		"const char * const KEYWORDS[] = { \"Sinus\", \"DoubleSinus\" };\n"
		"QString a = tr(\"The check wil be done.\");\n"
		"QString b = tr(\"The check will be done.\");\n"
		"QString c = tr(\"According DIN 4108-3 D has a construction \"\n"
		"               \"no risk.\");\n"
		"char q = '\"'; QString d = tr(\"Sinus wave\");\n"
		"int n = 1'000; QString e = tr(\"Mosture accumulation check\");\n"
		"QGroupBox * g = new QGroupBox(tr(\"Klimaeditor\"), this); const char * k = \"Klimaeditor\";\n"
		"const char * n = QT_TRANSLATE_NOOP(\"Context\", \"Sinus\");\n";
	const std::vector<std::string> found = findings(userTexts("a.cpp", cpp));
	const std::vector<std::string> expected = {
		"a.cpp:6: \"According DIN 4108-3 D has a construction no risk\" in \"According DIN 4108-3 D has a construction no risk.\"",
		"a.cpp:9: \"Mosture accumulation check\" in \"Mosture accumulation check\"",
		"a.cpp:4: \"wil\" in \"The check wil be done.\"",
		"a.cpp:8: \"Sinus\" in \"Sinus wave\"",
		"a.cpp:10: \"Klimaeditor\" in \"Klimaeditor\"",
		"a.cpp:11: \"Sinus\" in \"Sinus\"" };
	std::vector<std::string> sortedFound = found, sortedExpected = expected;
	std::sort(sortedFound.begin(), sortedFound.end());
	std::sort(sortedExpected.begin(), sortedExpected.end());
	EXPECT_EQ(sortedFound, sortedExpected);

	const std::string ui = "<widget><property name=\"text\"><string>Solar adsorption coefficient</string></property>"
						   "<property name=\"toolTip\"><string>&lt;html&gt;&lt;b&gt;Rain an wind data&lt;/b&gt;</string>"
						   "</property></widget>";
	EXPECT_EQ(findings(userTexts("a.ui", ui)).size(), 2u);
	const std::string html = "<p>The file is <b>contantly</b>\n read.</p><p>Outputs. These are fine.</p>";
	EXPECT_EQ(findings(userTexts("a.html", html)).size(), 1u);
}


/*	The shipped sources: none of the misspellings in any text a user reads. */
TEST(UserTextSpelling, noKnownMisspellingInTheShippedTexts) {
	std::vector<UserText> texts;
	std::size_t fileCount = 0;
	for (const fs::path & p : scannedFiles()) {
		const std::vector<UserText> t = userTexts(p, readFile(p));
		if (!t.empty())
			++fileCount;
		texts.insert(texts.end(), t.begin(), t.end());
	}
	// the scan reads the sources (a wrong root would find nothing)
	ASSERT_GT(fileCount, 300u);
	ASSERT_GT(texts.size(), 10000u);
	std::ostringstream all;
	const std::vector<std::string> found = findings(texts);
	for (const std::string & f : found)
		all << f << "\n";
	EXPECT_TRUE(found.empty()) << all.str();
}


/*	The main program's screens write British English: "vapour" in every text it translates, as
	its help pages and the quantity names do. Keywords ("VaporPressure") and the texts of the
	libraries are left as files and other programs read them.
*/
TEST(UserTextSpelling, theMainProgramWritesVapourInItsTranslatedTexts) {
	// a word of a sentence; upper case names ("VAPOR_TIGHT") are flags a file holds
	const std::regex american("(^|[^A-Za-z])[Vv]apor($|[^A-Za-z])");
	// the check itself: a translated sentence is found, a keyword and an untranslated text are not
	const std::string cpp =
		"QString a = tr(\"Vapor pressure [Pa]\");\n"
		"QString b = tr(\"Vapour pressure [Pa]\");\n"
		"const char * k = \"VaporPressure\"; const char * d = \"Vapor diffusion\";\n"
		"QString f = tr(\"Flag VAPOR_TIGHT set.\");\n";
	std::vector<std::string> sample;
	for (const UserText & t : userTexts("a.cpp", cpp))
		if (t.translated && std::regex_search(t.text, american))
			sample.push_back(t.text);
	EXPECT_EQ(sample, std::vector<std::string>({ "Vapor pressure [Pa]" }));

	const fs::path root(VALLORN_SOURCE_DIR);
	std::ostringstream found;
	std::size_t translated = 0;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(root / "Vallorn6" / "src")) {
		if (!e.is_regular_file())
			continue;
		for (const UserText & t : userTexts(e.path(), readFile(e.path()))) {
			if (!t.translated)
				continue;
			++translated;
			if (std::regex_search(t.text, american))
				found << t.file << ":" << t.line << ": " << t.text.substr(0, 200) << "\n";
		}
	}
	ASSERT_GT(translated, 3000u);
	EXPECT_TRUE(found.str().empty()) << found.str();
}
