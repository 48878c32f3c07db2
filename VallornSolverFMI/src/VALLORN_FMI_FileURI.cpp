/*	Resource location to local path. */
#include "VALLORN_FMI_FileURI.h"

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

namespace VALLORN_FMI {

static const char * const MSG_REMOTE_HOST	= "Resource location '%1' names the host '%2': only local files can be read.";
static const char * const MSG_BAD_ENCODING	= "Invalid percent-encoding in resource location '%1'.";
static const char * const MSG_EMPTY			= "Empty resource location.";

static const char * const SCHEME			= "file:";
static const char * const LOCAL_HOST		= "localhost";

namespace {

/*! Value of a hexadecimal digit, -1 for any other character. */
int hexValue(char c) {
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

/*! True when text begins with prefix, letters compared without case. */
bool startsWithNoCase(const std::string & text, const std::string & prefix) {
	if (text.size() < prefix.size())
		return false;
	for (std::size_t i = 0; i < prefix.size(); ++i) {
		char a = text[i], b = prefix[i];
		// Only text is lowered, so prefix must be given in lower case, as SCHEME and LOCAL_HOST
		// are.
		if (a >= 'A' && a <= 'Z')
			a = static_cast<char>(a - 'A' + 'a');
		if (a != b)
			return false;
	}
	return true;
}

} // namespace


KOR::Path pathFromFileURI(const std::string & location) {
	const char * const FUNC_ID = "[VALLORN_FMI::pathFromFileURI]";
	std::string text = location;
	KOR::trimInPlace(text, " \t\r\n");
	if (text.empty())
		throw KOR::Exception(MSG_EMPTY, FUNC_ID);
	if (!startsWithNoCase(text, SCHEME))
		return KOR::Path(text);

	std::string rest = text.substr(std::string(SCHEME).size());
	if (rest.compare(0, 2, "//") == 0) {
		// authority: empty or "localhost", up to the next '/'
		const std::size_t slash = rest.find('/', 2);
		const std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
		// The equal length turns the prefix test into a full comparison: "LocalHost" is accepted,
		// "localhost2" is not.
		const bool localHost = host.size() == std::string(LOCAL_HOST).size() && startsWithNoCase(host, LOCAL_HOST);
		if (!host.empty() && !localHost)
			throw KOR::Exception(KOR::FormatText(MSG_REMOTE_HOST).arg(location).arg(host), FUNC_ID);
		rest = slash == std::string::npos ? std::string("/") : rest.substr(slash);
	}

	std::string decoded;
	decoded.reserve(rest.size());
	for (std::size_t i = 0; i < rest.size(); ++i) {
		if (rest[i] != '%') {
			decoded += rest[i];
			continue;
		}
		// Both digits must lie inside the text before either is read, so a location ending in "%2"
		// is rejected. A bad first digit leaves lo at -1 as well.
		const int hi = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
		const int lo = hi >= 0 ? hexValue(rest[i + 2]) : -1;
		if (hi < 0 || lo < 0)
			throw KOR::Exception(KOR::FormatText(MSG_BAD_ENCODING).arg(location), FUNC_ID);
		const char c = static_cast<char>(hi * 16 + lo);
		// "%00" is refused because a null character would cut the path short wherever it is used
		// as a C string.
		if (c == '\0')
			throw KOR::Exception(KOR::FormatText(MSG_BAD_ENCODING).arg(location), FUNC_ID);
		decoded += c;
		i += 2;
	}
	// a drive letter: "/C:/dir" is "C:/dir"
	if (decoded.size() >= 3 && decoded[0] == '/' && decoded[2] == ':')
		decoded.erase(0, 1);
	return KOR::Path(decoded);
}

} // namespace VALLORN_FMI
