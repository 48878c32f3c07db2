/*	Command-line parser: registration, parsing, help and man page output. */
#include "KOR_ArgParser.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Messages
static const char * const MSG_OVERWRITING_OPTION	= "Overwriting existing option '%1' / '%2' not allowed.";
static const char * const MSG_OPTION_NOT_DEFINED	= "Option '%1' has not been defined with addOption().";
static const char * const MSG_UNKNOWN_OPTION		= "Unknown option '--%1'.";
static const char * const MSG_STANDARD_FLAGS_FAILED = "Exception while processing default command-line arguments.";
static const char * const MSG_USAGE_UNKNOWN			= "Unknown option '%1'.";
static const char * const MSG_USAGE_UNKNOWN_CLOSEST	= "Unknown option '%1'; did you mean '--%2'?";
static const char * const MSG_USAGE_NO_VALUE		= "Option '--%1' needs a value: write '--%1=<%2>' (with '=', no blank).";
static const char * const MSG_USAGE_SEE_HELP		= "Try '%1 --help' for the options.";

// An unknown long name is taken for a misspelling of a registered one when at most this many
// characters are to be changed, or when one name begins with the other and the shorter one
// has at least MIN_PREFIX_LENGTH characters ("--verbosity" for "--verbosity-level").
static const std::size_t MAX_EDIT_DISTANCE			= 2;
static const std::size_t MIN_PREFIX_LENGTH			= 4;

// Layout of the help page: line width and the column after which descriptions start.
static const unsigned int HELP_LINE_WIDTH			= 79;
static const unsigned int HELP_DESCRIPTION_COLUMN	= 20;

// Standard argument summary of help and man page, used when m_syntaxArguments is empty.
static const char * const STANDARD_SYNTAX_ARGUMENTS = " [flags] [options] arg1 arg2 ...";

// Characters that may follow a lone '-' in a negative number ("-5", "-.5").
static const char * const NEGATIVE_NUMBER_CHARACTERS = "0123456789.";

// Blank and tab are removed around option values.
static const char * const VALUE_TRIM_CHARACTERS = " \t";


/*! Number of characters to insert, remove or replace to turn a into b. */
static std::size_t editDistance(const std::string & a, const std::string & b) {
	std::vector<std::size_t> row(b.size() + 1);
	for (std::size_t j = 0; j <= b.size(); ++j)
		row[j] = j;
	for (std::size_t i = 1; i <= a.size(); ++i) {
		std::size_t diagonal = row[0];
		row[0] = i;
		for (std::size_t j = 1; j <= b.size(); ++j) {
			const std::size_t above = row[j];
			row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u) });
			diagonal = above;
		}
	}
	return row[b.size()];
}


/*! True when the shorter text begins the longer one and has at least MIN_PREFIX_LENGTH characters. */
static bool beginsOneAnother(const std::string & a, const std::string & b) {
	const std::string & shorter = (a.size() < b.size()) ? a : b;
	const std::string & longer = (a.size() < b.size()) ? b : a;
	return shorter.size() >= MIN_PREFIX_LENGTH && longer.compare(0, shorter.size(), shorter) == 0;
}


/*! A blank short flag cannot be typed on a command line; it means "no short flag" as 0 does. */
static char normalizedShortFlag(char c) {
	return (c == ' ') ? '\0' : c;
}


ArgParser::OptionType::OptionType(char shortFlag, const std::string & longName, const std::string & description,
								  const std::string & descriptionValue, const std::string & defaultValue) :
	m_shortFlag(normalizedShortFlag(shortFlag)),
	m_longName(longName),
	m_description(description),
	m_defaultValue(defaultValue),
	m_descriptionValue(descriptionValue),
	m_isFlag(defaultValue == "true" || defaultValue == "false"),
	m_reserved(false)
{
}


ArgParser::ArgParser() :
	m_appname("<application>")
{
	addOption(0, "help", "Prints the help page.", "true|false", "false");
	addOption(0, "man-page", "Prints the man page (source version) to std output.", "true|false", "false");
	addOption(0, "cmd-line", "Prints the command line as it was understood by the command line parser.", "true|false", "false");
	addOption(0, "options-left", "Prints all options that are unknown to the command line parser.", "true|false", "false");
}


ArgParser::~ArgParser() {
}


void ArgParser::addOption(char shortFlag, const std::string & longName, const std::string & description,
						  const std::string & descriptionValue, const std::string & defaultValue)
{
	const char * const FUNC_ID = "[ArgParser::addOption]";
	OptionType newOption(shortFlag, longName, description, descriptionValue, defaultValue);
	// A clash is a programming error of the program that registers its options. The lookup
	// goes by short flag when the new option has one; a long name registered twice would
	// leave the second record unreachable, so it is rejected as well.
	unsigned int idx = optionIndex(newOption.m_shortFlag, longName);
	if (idx == m_options.size() && newOption.m_shortFlag != 0)
		idx = optionIndex(0, longName);
	if (idx != m_options.size())
		throw Exception(FormatText(MSG_OVERWRITING_OPTION)
						.arg(static_cast<int>(static_cast<signed char>(newOption.m_shortFlag))).arg(longName), FUNC_ID);
	m_options.push_back(newOption);
}


unsigned int ArgParser::optionIndex(char shortFlag, const std::string & longName) const {
	shortFlag = normalizedShortFlag(shortFlag);
	for (unsigned int i = 0; i < m_options.size(); ++i) {
		if (shortFlag != 0) {
			if (m_options[i].m_shortFlag == shortFlag)
				return i;
		}
		else if (m_options[i].m_longName == longName)
			return i;
	}
	return static_cast<unsigned int>(m_options.size());
}


const ArgParser::OptionType & ArgParser::optionRecord(const std::string & longName) const {
	const char * const FUNC_ID = "[ArgParser::hasOption]";
	unsigned int idx = optionIndex(0, longName);
	if (idx == m_options.size())
		throw Exception(FormatText(MSG_OPTION_NOT_DEFINED).arg(longName), FUNC_ID);
	return m_options[idx];
}


const ArgParser::OptionType & ArgParser::optionRecord(char shortFlag) const {
	const char * const FUNC_ID = "[ArgParser::hasOption]";
	unsigned int idx = (normalizedShortFlag(shortFlag) == 0) ? static_cast<unsigned int>(m_options.size())
															  : optionIndex(shortFlag, std::string());
	if (idx == m_options.size())
		throw Exception(FormatText(MSG_OPTION_NOT_DEFINED).arg(std::string(1, shortFlag)), FUNC_ID);
	return m_options[idx];
}


bool ArgParser::flagEnabled(const std::string & longName) const {
	return option(longName) == "true";
}


bool ArgParser::hasOption(const std::string & longName) const {
	return !optionRecord(longName).m_value.empty();
}


bool ArgParser::hasOption(char shortFlag) const {
	return !optionRecord(shortFlag).m_value.empty();
}


const std::string & ArgParser::option(const std::string & longName) const {
	const OptionType & o = optionRecord(longName);
	return o.m_value.empty() ? o.m_defaultValue : o.m_value;
}


const std::string & ArgParser::option(char shortFlag) const {
	const OptionType & o = optionRecord(shortFlag);
	return o.m_value.empty() ? o.m_defaultValue : o.m_value;
}


void ArgParser::setOption(const std::string & longName, const std::string & value) {
	const char * const FUNC_ID = "[ArgParser::setOption]";
	unsigned int idx = optionIndex(0, longName);
	if (idx == m_options.size())
		throw Exception(FormatText(MSG_UNKNOWN_OPTION).arg(longName), FUNC_ID);
	m_options[idx].m_value = value;
}


void ArgParser::parse(int argc, const char * const argv[]) {
	if (argc < 1 || argv == nullptr)
		return;
	m_args.push_back(argv[0] == nullptr ? std::string() : std::string(argv[0]));
	for (int i = 1; i < argc; ++i) {
		if (argv[i] == nullptr)
			continue;
		const std::string arg(argv[i]);
		if (arg.empty() || arg[0] != '-') {
			m_args.push_back(arg);
			continue;
		}
		// split into name and value at the first '='
		std::string name;
		std::string value;
		std::size_t eqPos = arg.find('=');
		if (eqPos != std::string::npos) {
			value = trimmedCopy(arg.substr(eqPos + 1), VALUE_TRIM_CHARACTERS);
			name = arg.substr(1, eqPos - 1);
		}
		else
			name = arg.substr(1);

		if (name.empty()) {
			// "-" or "-=..."
			m_optionsLeft.push_back(arg);
			continue;
		}

		unsigned int idx;
		if (name[0] == '-') {
			// long option
			const std::string longName = name.substr(1);
			if (longName.empty()) {
				m_optionsLeft.push_back(arg);
				continue;
			}
			idx = optionIndex(0, longName);
			if (idx == m_options.size()) {
				m_optionsLeft.push_back(arg);
				continue;
			}
		}
		else {
			// short option: only the first character counts
			idx = (normalizedShortFlag(name[0]) == 0) ? static_cast<unsigned int>(m_options.size())
													  : optionIndex(name[0], std::string());
			if (idx == m_options.size()) {
				// "-5" or "-.5" is a negative number, not an option
				if (std::string(NEGATIVE_NUMBER_CHARACTERS).find(name[0]) != std::string::npos)
					m_args.push_back(arg);
				else
					m_optionsLeft.push_back(arg);
				continue;
			}
		}
		if (value.empty() && m_options[idx].m_isFlag)
			value = "true";
		// "--name" alone; "--name=" with an empty value is the program's to judge
		if (eqPos == std::string::npos && !m_options[idx].m_isFlag)
			m_optionsWithoutValue.push_back(m_options[idx].m_longName);
		m_options[idx].m_value = value;
	}
}


std::string ArgParser::closestOption(const std::string & word) const {
	std::string name = word.substr(0, word.find('='));
	const std::size_t nameStart = name.find_first_not_of('-');
	if (nameStart == std::string::npos)
		return std::string();
	name.erase(0, nameStart);
	std::string closest;
	std::size_t closestDistance = std::string::npos;
	for (const OptionType & o : m_options) {
		if (o.m_longName.empty())
			continue;
		const std::size_t distance = editDistance(name, o.m_longName);
		const bool near = (distance <= MAX_EDIT_DISTANCE && distance < name.size()) || beginsOneAnother(name, o.m_longName);
		if (near && distance < closestDistance) {
			closest = o.m_longName;
			closestDistance = distance;
		}
	}
	return closest;
}


std::vector<std::string> ArgParser::usageErrors() const {
	std::vector<std::string> errors;
	for (const std::string & word : m_optionsLeft) {
		const std::string closest = closestOption(word);
		errors.push_back(closest.empty() ? FormatText(MSG_USAGE_UNKNOWN).arg(word).str()
										 : FormatText(MSG_USAGE_UNKNOWN_CLOSEST).arg(word).arg(closest).str());
	}
	for (const std::string & name : m_optionsWithoutValue) {
		const OptionType & o = optionRecord(name);
		errors.push_back(FormatText(MSG_USAGE_NO_VALUE).arg(name)
						 .arg(o.m_descriptionValue.empty() ? std::string("value") : o.m_descriptionValue).str());
	}
	const std::vector<std::string> extra = extraArgumentErrors();
	errors.insert(errors.end(), extra.begin(), extra.end());
	return errors;
}


std::vector<std::string> ArgParser::extraArgumentErrors() const {
	std::vector<std::string> errors;
	// m_args[0] is the program
	for (std::size_t i = 1; i < m_args.size(); ++i)
		if (i - 1 >= m_maxArguments)
			errors.push_back(FormatText(m_extraArgumentText).arg(m_args[i]).arg(m_args[1]).str());
	return errors;
}


void ArgParser::addVersionFlag(const std::string & versionText) {
	addOption(0, "version", "Prints the version and ends.", "true|false", "false");
	m_versionText = versionText;
}


int ArgParser::answerInformationalOptions(std::ostream & out, std::ostream & err) const {
	if (reportUsageErrors(err))
		return EXIT_USAGE_ERROR;
	if (processStandardFlags(out))
		return 0;
	if (!m_versionText.empty() && flagEnabled("version")) {
		out << m_versionText << std::endl;
		return 0;
	}
	return -1;
}


bool ArgParser::reportUsageErrors(std::ostream & err) const {
	const std::vector<std::string> errors = usageErrors();
	for (const std::string & e : errors)
		err << m_appname << ": " << e << "\n";
	if (!errors.empty())
		err << FormatText(MSG_USAGE_SEE_HELP).arg(m_appname).str() << std::endl;
	return !errors.empty();
}


/*! Command-line form of an option without value: "-c" or "--name". */
static std::string commandLineForm(const ArgParser::OptionType & o) {
	if (o.m_shortFlag != 0)
		return std::string("-") + o.m_shortFlag;
	return "--" + o.m_longName;
}


std::string ArgParser::commandLine() const {
	std::string cmdLine;
	for (std::size_t i = 0; i < m_args.size(); ++i) {
		if (i > 0)
			cmdLine += ' ';
		cmdLine += m_args[i];
	}
	for (const OptionType & o : m_options) {
		if (o.m_isFlag && !o.m_value.empty())
			cmdLine += "\n " + commandLineForm(o);
	}
	for (const OptionType & o : m_options) {
		if (!o.m_isFlag && !o.m_value.empty())
			cmdLine += "\n " + commandLineForm(o) + "=" + o.m_value;
	}
	return cmdLine;
}


/*! Help-page text of a flag: "-c", "--name" or "-c, --name". */
static std::string helpFlagText(const ArgParser::OptionType & o) {
	std::string text;
	if (o.m_shortFlag != 0)
		text = std::string("-") + o.m_shortFlag;
	if (!o.m_longName.empty()) {
		if (!text.empty())
			text += ", ";
		text += "--" + o.m_longName;
	}
	return text;
}


/*! The value description, or "..." when it is empty. */
static std::string valueForm(const ArgParser::OptionType & o) {
	return o.m_descriptionValue.empty() ? std::string("...") : o.m_descriptionValue;
}


/*! Help-page text of a value option: "-c=<...>", "--name=<form>" or both joined by ", ". */
static std::string helpOptionText(const ArgParser::OptionType & o) {
	std::string text;
	if (o.m_shortFlag != 0)
		text = std::string("-") + o.m_shortFlag + "=<...>";
	if (!o.m_longName.empty()) {
		if (!text.empty())
			text += ", ";
		text += "--" + o.m_longName + "=<" + valueForm(o) + ">";
	}
	return text;
}


/*! Wraps one help entry into lines.
	\param prefix Entry prefix (flag text with indentation), padded to descriptionColumn - 1.
	\param description Paragraphs separated by line feeds.
	\param descriptionColumn Number of characters before the description on every line.
	\param lineWidth Maximum line length; a single word longer than the room stands alone.
	\param lines Receives the lines (appended).
*/
static void wrapEntry(const std::string & prefix, const std::string & description,
					  unsigned int descriptionColumn, unsigned int lineWidth, std::vector<std::string> & lines)
{
	std::list<std::string> paragraphs;
	splitToList(description, paragraphs, '\n', false);

	std::string line = prefix;
	if (descriptionColumn > 0 && line.size() < descriptionColumn - 1)
		line.resize(descriptionColumn - 1, ' ');
	else {
		lines.push_back(line);
		line.clear();
	}
	const std::string indent(descriptionColumn, ' ');
	for (const std::string & paragraph : paragraphs) {
		std::istringstream words(paragraph);
		std::string word;
		while (words >> word) {
			std::string candidate = line.empty() ? indent + word : line + " " + word;
			if (candidate.size() > lineWidth && !line.empty()) {
				lines.push_back(line);
				line = indent + word;
			}
			else
				line.swap(candidate);
		}
		lines.push_back(line);
		line.clear();
	}
}


/*! Writes a section title and its lines followed by an empty line; nothing without lines. */
static void writeSection(std::ostream & out, const char * title, const std::vector<std::string> & lines) {
	if (lines.empty())
		return;
	out << title << "\n";
	for (const std::string & l : lines)
		out << l << "\n";
	out << "\n";
}


void ArgParser::printFlags(std::ostream & out, unsigned int lineWidth, unsigned int descriptionColumn) const {
	std::vector<std::string> lines;
	for (const OptionType & o : m_options) {
		if (o.m_isFlag)
			wrapEntry("  " + helpFlagText(o) + "  ", o.m_description, descriptionColumn, lineWidth, lines);
	}
	writeSection(out, "Flags:", lines);
}


void ArgParser::printOptions(std::ostream & out, unsigned int lineWidth, unsigned int descriptionColumn) const {
	std::vector<std::string> lines;
	for (const OptionType & o : m_options) {
		if (!o.m_isFlag)
			wrapEntry("  " + helpOptionText(o) + "  ", o.m_description, descriptionColumn, lineWidth, lines);
	}
	writeSection(out, "Options:", lines);
}


void ArgParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appname;
	if (m_syntaxArguments.empty())
		out << STANDARD_SYNTAX_ARGUMENTS << "\n\n";
	else
		out << " " << m_syntaxArguments << "\n\n";
	printFlags(out, HELP_LINE_WIDTH, HELP_DESCRIPTION_COLUMN);
	printOptions(out, HELP_LINE_WIDTH, HELP_DESCRIPTION_COLUMN);
	printExitStatus(out);
}


void ArgParser::printExitStatus(std::ostream & out) const {
	if (!m_exitStatusText.empty())
		out << "Exit status:\n" << m_exitStatusText << (m_exitStatusText.back() == '\n' ? "" : "\n");
}


/*! troff text of a flag: bold "\-c" and/or "\-\-name". */
static std::string troffFlagText(const ArgParser::OptionType & o) {
	std::string text;
	if (o.m_shortFlag != 0)
		text = std::string("\\fB\\-") + o.m_shortFlag + "\\fR";
	if (!o.m_longName.empty()) {
		if (!text.empty())
			text += ", ";
		text += "\\fB\\-\\-" + o.m_longName + "\\fR";
	}
	return text;
}


/*! troff text of a value option: bold "\-c=<...>" and/or "\-\-name=<form>". */
static std::string troffOptionText(const ArgParser::OptionType & o) {
	std::string text;
	if (o.m_shortFlag != 0)
		text = std::string("\\fB\\-") + o.m_shortFlag + "=<...>\\fR";
	if (!o.m_longName.empty()) {
		if (!text.empty())
			text += ", ";
		text += "\\fB\\-\\-" + o.m_longName + "=<" + valueForm(o) + ">\\fR";
	}
	return text;
}


void ArgParser::printManPage(std::ostream & out) const {
	out << ".TH \"" << toUpperCopy(m_appname) << "\" 1 \"" << m_manReleaseDate << "\" \""
		<< m_manVersionString << "\" \"" << m_manManualName << "\"\n";
	out << ".SH NAME\n";
	out << ".B " << m_appname << "\\fR \\- " << m_manShortDescription << "\n";
	out << ".SH SYNOPSIS\n";
	out << ".B " << m_appname;
	if (m_syntaxArguments.empty())
		out << STANDARD_SYNTAX_ARGUMENTS << "\n";
	else
		out << "\\fR " << m_syntaxArguments << "\n";
	out << ".SH DESCRIPTION\n";
	out << m_manLongDescription << "\n";

	bool haveFlags = false;
	bool haveOptions = false;
	for (const OptionType & o : m_options) {
		if (o.m_isFlag)
			haveFlags = true;
		else
			haveOptions = true;
	}
	if (haveFlags) {
		out << ".SH FLAGS\n";
		for (const OptionType & o : m_options) {
			if (o.m_isFlag)
				out << ".IP \"" << troffFlagText(o) << "\" 4\n" << o.m_description << "\n";
		}
		out << "\n";
	}
	if (haveOptions) {
		out << ".SH OPTIONS\n";
		for (const OptionType & o : m_options) {
			if (!o.m_isFlag)
				out << ".IP \"" << troffOptionText(o) << "\" 4\n" << o.m_description << "\n";
		}
		out << "\n";
	}
	if (!m_exitStatusText.empty()) {
		// one line per code: the code, blanks, what it means (indented lines go on with it)
		out << ".SH \"EXIT STATUS\"\n";
		std::istringstream lines(m_exitStatusText);
		std::string line;
		while (std::getline(lines, line)) {
			const std::size_t start = line.find_first_not_of(" \t");
			if (start == std::string::npos)
				continue;
			// an indented line goes on with the text of the code above it
			if (start > 0) {
				out << line.substr(start) << "\n";
				continue;
			}
			const std::size_t end = line.find_first_of(" \t", start);
			const std::size_t text = (end == std::string::npos) ? std::string::npos : line.find_first_not_of(" \t", end);
			out << ".IP " << line.substr(start, end - start) << " 4\n"
				<< (text == std::string::npos ? std::string() : line.substr(text)) << "\n";
		}
	}
	for (const std::pair<std::string, std::string> & section : m_manSections)
		out << ".SH \"" << section.first << "\"\n" << section.second << "\n";
}


bool ArgParser::processStandardFlags(std::ostream & out) const {
	try {
		if (flagEnabled("cmd-line"))
			out << "Command line: " << commandLine() << std::endl;
		if (flagEnabled("options-left") && !m_optionsLeft.empty()) {
			out << "Options left:\n";
			for (const std::string & o : m_optionsLeft)
				out << o << " ";
			out << std::endl;
		}
		if (flagEnabled("help")) {
			printHelp(out);
			return true;
		}
		if (flagEnabled("man-page")) {
			printManPage(out);
			return true;
		}
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << std::endl;
		std::cerr << MSG_STANDARD_FLAGS_FAILED << std::endl;
	}
	return false;
}

} // namespace KOR
