/*	The guid of a co-simulation unit, derived from its content. */
#include "VALLORN_FMI_UnitGuid.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MD5.h>

namespace fs = std::filesystem;

namespace VALLORN_FMI {

const char * const GUID_FILE = "guid.txt";

namespace {

const char * const GUID_FUNC_ID			= "[VALLORN_FMI::unitGuid]";
const char * const WRITE_FUNC_ID		= "[VALLORN_FMI::writeUnitDescription]";
const char * const READ_FUNC_ID			= "[VALLORN_FMI::readUnitGuid]";

const char * const MSG_READ_RESOURCES	= "Cannot list the unit's resources directory '%1': %2";
const char * const MSG_READ_FILE		= "Cannot read the unit's file '%1'.";
const char * const MSG_WRITE_FILE		= "Cannot write the unit's file '%1'.";
const char * const MSG_NO_GUID_FILE		= "Cannot read the unit's guid file '%1'.";
const char * const MSG_BAD_GUID_FILE	= "The unit's guid file '%1' holds no guid.";

/*! The namespace of the names of this library's units (a random UUID of our own). */
const char * const UNIT_NAMESPACE		= "{5c0e9a47-3b1d-4f62-9e8a-7d21c4b6f013}";
/*! Length of a guid in braces: 32 hexadecimal digits, 4 hyphens, 2 braces. */
const std::size_t GUID_LENGTH			= 38;
/*! Bytes read from a resource file at a time. */
const std::size_t READ_CHUNK			= 1 << 16;

/*! Feeds the bytes of a text into the digest. */
void feed(KOR::MD5 & md5, const std::string & text) {
	md5.update(std::vector<unsigned char>(text.begin(), text.end()));
}

/*! The 16 bytes of a UUID given as text (hyphens and braces skipped). */
std::vector<unsigned char> uuidBytes(const std::string & uuid) {
	std::vector<unsigned char> bytes;
	int high = -1;
	for (char c : uuid) {
		if (!std::isxdigit(static_cast<unsigned char>(c)))
			continue;
		const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
		if (high < 0)
			high = v;
		else {
			bytes.push_back(static_cast<unsigned char>(high * 16 + v));
			high = -1;
		}
	}
	return bytes;
}

/*! A guid as the model description writes it, from 16 bytes. */
std::string guidText(const std::vector<unsigned char> & b) {
	static const char * const DIGITS = "0123456789abcdef";
	std::string s = "{";
	for (std::size_t i = 0; i < b.size(); ++i) {
		if (i == 4 || i == 6 || i == 8 || i == 10)
			s += '-';
		s += DIGITS[b[i] >> 4];
		s += DIGITS[b[i] & 0x0f];
	}
	return s + "}";
}

/*! True when the text has the form of a guid in braces. */
bool isGuid(const std::string & s) {
	if (s.size() != GUID_LENGTH || s.front() != '{' || s.back() != '}')
		return false;
	for (std::size_t i = 1; i + 1 < s.size(); ++i) {
		const bool hyphen = (i == 9 || i == 14 || i == 19 || i == 24);
		if (hyphen ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i])))
			return false;
	}
	return true;
}

} // namespace


std::string nameBasedGuid(const std::string & namespaceGuid, const std::string & name) {
	KOR::MD5 md5;
	md5.update(uuidBytes(namespaceGuid));
	feed(md5, name);
	std::vector<unsigned char> bytes = uuidBytes(md5.finalize());
	bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x30);	// version 3: name-based, MD5
	bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);	// variant of RFC 4122
	return guidText(bytes);
}


std::string unitGuid(const std::string & modelDescriptionWithoutGuid, const std::string & resourcesDirectory) {
	const fs::path resources(resourcesDirectory);
	std::vector<fs::path> files;
	std::error_code ec;
	for (fs::recursive_directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec))
		if (it->is_regular_file() && it->path() != resources / GUID_FILE)
			files.push_back(it->path().lexically_relative(resources));
	if (ec)
		throw KOR::Exception(KOR::FormatText(MSG_READ_RESOURCES).arg(resourcesDirectory).arg(ec.message()), GUID_FUNC_ID);
	// the order of a directory listing is the file system's: the paths' order is everyone's
	std::sort(files.begin(), files.end());

	KOR::MD5 md5;
	feed(md5, modelDescriptionWithoutGuid);
	std::vector<unsigned char> chunk(READ_CHUNK);
	for (const fs::path & rel : files) {
		// path and size delimit the files, so that no two different trees feed the same bytes
		const fs::path file = resources / rel;
		feed(md5, std::string(1, '\0') + rel.generic_string() + '\0' + std::to_string(fs::file_size(file, ec)) + '\0');
		std::ifstream in(file, std::ios::binary);
		if (ec || !in)
			throw KOR::Exception(KOR::FormatText(MSG_READ_FILE).arg(file.string()), GUID_FUNC_ID);
		while (in) {
			in.read(reinterpret_cast<char *>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
			const std::streamsize n = in.gcount();
			if (n > 0)
				md5.update(std::vector<unsigned char>(chunk.begin(), chunk.begin() + n));
		}
		if (in.bad())
			throw KOR::Exception(KOR::FormatText(MSG_READ_FILE).arg(file.string()), GUID_FUNC_ID);
	}
	return nameBasedGuid(UNIT_NAMESPACE, md5.finalize());
}


namespace {

/*! Writes a text into a file; throws naming the file. */
void writeTextFile(const fs::path & file, const std::string & text) {
	std::ofstream out(file, std::ios::binary | std::ios::trunc);
	out << text;
	out.flush();
	if (!out.good())
		throw KOR::Exception(KOR::FormatText(MSG_WRITE_FILE).arg(file.string()), WRITE_FUNC_ID);
}

} // namespace


std::string writeUnitDescription(const ModelDescriptionInfo & info, const std::vector<Variable> & variables,
								 const std::string & unitDirectory)
{
	const fs::path unit(unitDirectory);
	ModelDescriptionInfo withGuid = info;
	withGuid.guid.clear();
	withGuid.guid = unitGuid(modelDescriptionXML(withGuid, variables), (unit / "resources").string());
	writeTextFile(unit / "modelDescription.xml", modelDescriptionXML(withGuid, variables));
	writeTextFile(unit / "resources" / GUID_FILE, withGuid.guid + "\n");
	return withGuid.guid;
}


std::string readUnitGuid(const std::string & resourcesDirectory) {
	const fs::path file = fs::path(resourcesDirectory) / GUID_FILE;
	std::ifstream in(file, std::ios::binary);
	if (!in)
		throw KOR::Exception(KOR::FormatText(MSG_NO_GUID_FILE).arg(file.string()), READ_FUNC_ID);
	std::string line;
	std::getline(in, line);
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	if (!isGuid(line))
		throw KOR::Exception(KOR::FormatText(MSG_BAD_GUID_FILE).arg(file.string()), READ_FUNC_ID);
	return line;
}

} // namespace VALLORN_FMI
