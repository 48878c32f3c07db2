/*	Command-line parser of every program of the package.

	A program registers its options (short flag, long name, description,
	value description, default value), parses the command line once, lets the
	parser handle the standard flags and then asks for flags, option values and
	positional arguments:

		KOR::ArgParser args;
		args.addOption('o', "output", "Output file.", "file", "");
		args.m_appname = "MyTool";
		args.parse(argc, argv);
		if (args.processStandardFlags(std::cout))
			return 0;
		std::string out = args.option("output");

	Command-line forms: "--name", "--name=value", "-c", "-c=value". An option
	whose default value is "true" or "false" is a flag; a flag given without a
	value becomes "true". Unknown options never fail the parse, they are
	collected in m_optionsLeft. A value must be joined with '=': "--name value"
	gives the option no value and makes "value" a positional argument.

	A program refuses a command line with such mistakes through usageErrors() /
	reportUsageErrors(), which name the unknown option (with the registered one it
	most likely means) and the option given without its value; it then ends with
	EXIT_USAGE_ERROR.
*/
#ifndef KOR_ArgParserH
#define KOR_ArgParserH

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace KOR {

/*! Command-line parser with help page, man page and four standard flags
	("help", "man-page", "cmd-line", "options-left").

	Calling order: construct; addOption(); set the texts; parse();
	processStandardFlags() (end the program when it returns true); then query
	flags, options and arguments.
*/
class ArgParser {
public:
	/*! One registered option. */
	struct OptionType {
		/*! Builds the record with an empty value; the flag marker follows from the default value. */
		OptionType(char shortFlag, const std::string & longName, const std::string & description,
				   const std::string & descriptionValue, const std::string & defaultValue);

		/*! Short flag character, 0 when the option has none. */
		char		m_shortFlag;
		/*! Long name (the text after "--"). */
		std::string m_longName;
		/*! Description, line feeds separate paragraphs. */
		std::string m_description;
		/*! Default value, returned while no value was given. */
		std::string m_defaultValue;
		/*! Value from the command line; empty until given. */
		std::string m_value;
		/*! Form of the value shown in the help, e.g. "true|false". */
		std::string m_descriptionValue;
		/*! True when the default value is exactly "true" or "false": the option is a flag. */
		bool		m_isFlag;
		/*! Reserved marker, always false, not used by the parser. */
		bool		m_reserved;
	};

	/*! Registers the four standard flags; application name "<application>". */
	ArgParser();
	/*! Virtual, derived parsers extend the option set. */
	virtual ~ArgParser();

	/*! Appends an option.
		\param shortFlag Short flag character; 0 (or a blank) for none.
		\param longName Long name without the leading "--".
		\param description Help text; line feeds start new paragraphs.
		\param descriptionValue Form of the value shown in the help ("true|false" for flags).
		\param defaultValue Default value; "true" or "false" makes the option a flag.
		Registering an option whose short flag (when it has one) or long name is already
		registered is a programming error and throws KOR::Exception
		"Overwriting existing option '%1' / '%2' not allowed." ("[ArgParser::addOption]").
	*/
	void addOption(char shortFlag, const std::string & longName, const std::string & description,
				   const std::string & descriptionValue, const std::string & defaultValue);

	/*! Index of an option: by short flag when shortFlag is not 0, otherwise by exact
		(case-sensitive) long name. Returns the number of options when none matches.
	*/
	unsigned int optionIndex(char shortFlag, const std::string & longName) const;
	/*! Index of the option with this long name, the number of options when unknown. */
	unsigned int optionIndex(const std::string & longName) const { return optionIndex(0, longName); }

	/*! True when the option's value, or its default when no value was given, is exactly "true".
		Throws "Option '%1' has not been defined with addOption()." ("[ArgParser::hasOption]")
		for an unknown name.
	*/
	bool flagEnabled(const std::string & longName) const;
	/*! True when a value was given on the command line (the value is not empty).
		Throws for an unknown name, as flagEnabled().
	*/
	bool hasOption(const std::string & longName) const;
	/*! Same as above, the option selected by its short flag. */
	bool hasOption(char shortFlag) const;
	/*! The given value, or the default value when none was given. Throws for an unknown name. */
	const std::string & option(const std::string & longName) const;
	/*! Same as above, the option selected by its short flag. */
	const std::string & option(char shortFlag) const;

	/*! Replaces the value of an option as if it had been given on the command line.
		Throws "Unknown option '--%1'." ("[ArgParser::setOption]") for an unknown name.
	*/
	void setOption(const std::string & longName, const std::string & value);

	/*! Parses the command line: fills the option values, m_args and m_optionsLeft.
		\param argc Number of arguments, at least 1.
		\param argv Argument texts (UTF-8); argv[0] is the program name.
		Call once; a later occurrence of an option replaces an earlier one.
	*/
	virtual void parse(int argc, const char * const argv[]);

	/*! The command line as understood: the arguments joined by blanks, then one line
		(line feed and blank) per given flag and per given value option.
	*/
	std::string commandLine() const;

	/*! Writes the help page: syntax line, flags and options wrapped at 79 columns with
		descriptions starting after column 20.
	*/
	virtual void printHelp(std::ostream & out) const;

	/*! Writes the man page in troff source form. */
	virtual void printManPage(std::ostream & out) const;

	/*! Handles the standard flags: prints the command line ("cmd-line") and the options
		left ("options-left"), the help page ("help") or the man page ("man-page").
		\return True after the help or man page was printed: the program should end now.
		A standard exception on the way is reported to std::cerr and gives false.
	*/
	virtual bool processStandardFlags(std::ostream & out) const;

	/*! Exit code of a program whose command line is refused (an unknown option, a missing value). */
	static const int EXIT_USAGE_ERROR = 2;

	/*! The registered long option name nearest to the name of an unknown option word
		("--num-thread=2" gives "num-threads"): at most two characters to change, or one name
		begins the other (four characters at least). Empty when none is near enough to be meant.
	*/
	std::string closestOption(const std::string & word) const;

	/*! The mistakes of the parsed command line, one sentence each: every option left (with
		the registered option it most likely means), every value option given without a value
		("--name" or "--name value" instead of "--name=value"), every positional argument beyond
		m_maxArguments (extraArgumentErrors()). Empty for a sound command line.
	*/
	virtual std::vector<std::string> usageErrors() const;

	/*! Writes "<application>: <mistake>" for each of usageErrors() and a line that points to
		"--help" to err. 
eturn true when there was a mistake: the program ends with
		EXIT_USAGE_ERROR.
	*/
	bool reportUsageErrors(std::ostream & err) const;

	/*! Registers the flag "version", which answerInformationalOptions() answers with the text
		(a line feed is added).
	*/
	void addVersionFlag(const std::string & versionText);

	/*! The answers of a parsed command line that end the program: the usage errors on err
		(reportUsageErrors(), EXIT_USAGE_ERROR), the standard flags and the version text of
		addVersionFlag() on out (0).
		\return the exit code, or -1 when the program goes on.
	*/
	int answerInformationalOptions(std::ostream & out, std::ostream & err) const;

	/*! The number of positional arguments the program takes (after the program name); each
		further one is a mistake (usageErrors()). Unlimited unless the program sets it.
	*/
	std::size_t					m_maxArguments = std::numeric_limits<std::size_t>::max();
	/*! The sentence for a positional argument beyond m_maxArguments: %1 is that argument,
		%2 the first positional argument. A program names here what the user likely meant.
	*/
	std::string					m_extraArgumentText = "Argument '%1' is one too many.";

	/*! Application name used in help, man page and messages. */
	std::string					m_appname;
	/*! Replaces the standard argument summary "[flags] [options] arg1 arg2 ..." when not empty. */
	std::string					m_syntaxArguments;
	/*! Version text in the man-page header. */
	std::string					m_manVersionString;
	/*! Manual name in the man-page header. */
	std::string					m_manManualName;
	/*! One-line description (man page NAME section). */
	std::string					m_manShortDescription;
	/*! Release date in the man-page header. */
	std::string					m_manReleaseDate;
	/*! Long description (man page DESCRIPTION section). */
	std::string					m_manLongDescription;
	/*! The exit codes of the program, one per line ("0  the run completed"): the help page
		and the man page (EXIT STATUS) list them when not empty.
	*/
	std::string					m_exitStatusText;
	/*! More sections of the man page after EXIT STATUS (title, troff text), e.g. FILES and
		ENVIRONMENT.
	*/
	std::vector<std::pair<std::string, std::string> >	m_manSections;
	/*! Free text for derived parsers; not used by this class. */
	std::string					m_userText;

	/*! Arguments that start with '-' but name no registered option, in command-line order. */
	std::vector<std::string>	m_optionsLeft;
	/*! The program name followed by the positional arguments, in command-line order. */
	std::vector<std::string>	m_args;
	/*! Long names of the value options (not flags) that were given without '=' and value
		("--name" alone), in command-line order.
	*/
	std::vector<std::string>	m_optionsWithoutValue;

protected:
	/*! One sentence (m_extraArgumentText) per positional argument beyond m_maxArguments. */
	std::vector<std::string> extraArgumentErrors() const;

	/*! Writes the "Flags:" section (nothing when there are no flags). */
	void printFlags(std::ostream & out, unsigned int lineWidth, unsigned int descriptionColumn) const;
	/*! Writes the "Exit status:" section (nothing when m_exitStatusText is empty). */
	void printExitStatus(std::ostream & out) const;
	/*! Writes the "Options:" section (nothing when there are no value options). */
	void printOptions(std::ostream & out, unsigned int lineWidth, unsigned int descriptionColumn) const;

	/*! The option record for a long name; throws "[ArgParser::hasOption]" when unknown. */
	const OptionType & optionRecord(const std::string & longName) const;
	/*! The option record for a short flag; throws "[ArgParser::hasOption]" when unknown. */
	const OptionType & optionRecord(char shortFlag) const;

	/*! The text of the "version" flag (addVersionFlag()); empty without that flag. */
	std::string					m_versionText;

	/*! Registered options in registration order. Derived parsers may remove entries
		before parsing.
	*/
	std::vector<OptionType>		m_options;
};

} // namespace KOR

#endif // KOR_ArgParserH
