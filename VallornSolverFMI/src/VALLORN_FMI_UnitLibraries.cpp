/*	Reading the dynamic sections of the unit's libraries. */
#include "VALLORN_FMI_UnitLibraries.h"

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN_FMI {

namespace {

const char * const FUNC_ID = "[VALLORN_FMI::bundledLibraryFiles]";

const char * const MSG_NOT_READABLE	= "Cannot read the shared library '%1'.";
const char * const MSG_NOT_ELF		= "'%1' is not a 64-bit shared library of this platform (%2).";
const char * const MSG_NOT_BESIDE	= "'%1' needs the library '%2', which is not beside '%3': a unit with it would not "
									  "load where that library is not installed.";

/*! Reads count objects of type T at offset; false when the file is shorter. */
template <typename T>
bool readAt(std::ifstream & in, std::uint64_t offset, T * target, std::size_t count = 1) {
	// A read past the end leaves the stream in a failed state, in which later seeks and reads fail
	// too, so callers give up on the file at the first false.
	in.seekg(static_cast<std::streamoff>(offset));
	in.read(reinterpret_cast<char *>(target), static_cast<std::streamsize>(sizeof(T) * count));
	return static_cast<bool>(in);
}

/*! The zero-terminated text at offset, at most limit bytes long. */
bool readText(std::ifstream & in, std::uint64_t offset, std::uint64_t limit, std::string & text) {
	text.clear();
	in.seekg(static_cast<std::streamoff>(offset));
	// The terminating zero has to lie within the limit: with limit 5 the bytes of "libc" and its
	// zero are accepted, with limit 4 the result is false although text already holds "libc".
	for (std::uint64_t i = 0; i < limit; ++i) {
		const int c = in.get();
		if (c == std::char_traits<char>::eof())
			return false;
		if (c == 0)
			return true;
		text += static_cast<char>(c);
	}
	return false;
}

} // namespace


DynamicSection dynamicSection(const std::string & elfFile) {
	std::ifstream in(elfFile, std::ios::binary);
	if (!in)
		throw KOR::Exception(KOR::FormatText(MSG_NOT_READABLE).arg(elfFile), FUNC_ID);
	Elf64_Ehdr header;
	if (!readAt(in, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
		throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("no ELF header"), FUNC_ID);
	// The class and byte-order bytes come first in this test, so e_phentsize, a multi-byte field,
	// is only looked at once the header is known to have the layout of Elf64_Ehdr. The entry size
	// must match because the program headers are read below as one array of Elf64_Phdr.
	if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
		header.e_phentsize != sizeof(Elf64_Phdr))
		throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("another ELF class or byte order"), FUNC_ID);

	std::vector<Elf64_Phdr> segments(header.e_phnum);
	if (header.e_phnum == 0 || !readAt(in, header.e_phoff, segments.data(), segments.size()))
		throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("no program headers"), FUNC_ID);
	// Points into segments, which therefore must not be resized while it is in use.
	const Elf64_Phdr * dynamic = nullptr;
	for (const Elf64_Phdr & s : segments)
		if (s.p_type == PT_DYNAMIC)
			dynamic = &s;
	DynamicSection result;
	if (dynamic == nullptr)
		return result; // statically linked: needs nothing
	// An Elf64_Dyn takes 16 bytes, so a segment of 496 bytes gives 31 entries; a remainder smaller
	// than one entry is dropped.
	std::vector<Elf64_Dyn> entries(dynamic->p_filesz / sizeof(Elf64_Dyn));
	if (!readAt(in, dynamic->p_offset, entries.data(), entries.size()))
		throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("dynamic section cut short"), FUNC_ID);

	// the string table is given by its address: find the file offset of the segment that loads it
	std::uint64_t stringTable = 0, stringTableSize = 0;
	// The entries hold offsets into the string table, and the table's own entry may follow them.
	// So the loop only collects numbers, and the names are read once the table has been located.
	std::vector<std::uint64_t> needed;
	std::uint64_t runPath = 0, rPath = 0;
	bool hasRunPath = false, hasRPath = false;
	for (const Elf64_Dyn & e : entries) {
		// DT_NULL ends the section; entries after it are padding and carry no meaning.
		if (e.d_tag == DT_NULL)
			break;
		switch (e.d_tag) {
			case DT_STRTAB	: stringTable = e.d_un.d_ptr; break;
			case DT_STRSZ	: stringTableSize = e.d_un.d_val; break;
			case DT_NEEDED	: needed.push_back(e.d_un.d_val); break;
			case DT_RUNPATH	: runPath = e.d_un.d_val; hasRunPath = true; break;
			case DT_RPATH	: rPath = e.d_un.d_val; hasRPath = true; break;
			default			: break;
		}
	}
	std::uint64_t tableOffset = 0;
	bool mapped = false;
	// The bound is p_filesz because only that part of a segment has bytes in the file. For a
	// segment with p_vaddr 0x2000, p_offset 0x1000 and p_filesz 0x800, a table at address 0x2100
	// is found at file offset 0x1100.
	for (const Elf64_Phdr & s : segments)
		if (s.p_type == PT_LOAD && stringTable >= s.p_vaddr && stringTable < s.p_vaddr + s.p_filesz) {
			tableOffset = stringTable - s.p_vaddr + s.p_offset;
			mapped = true;
		}
	if (!mapped)
		throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("string table not in the file"), FUNC_ID);
	auto text = [&](std::uint64_t index) {
		std::string t;
		// The index is tested before the subtraction, which is unsigned and would wrap otherwise.
		// In a table of 100 bytes, index 90 leaves 10 bytes for the name and its zero.
		if (index >= stringTableSize || !readText(in, tableOffset + index, stringTableSize - index, t))
			throw KOR::Exception(KOR::FormatText(MSG_NOT_ELF).arg(elfFile).arg("name outside the string table"), FUNC_ID);
		return t;
	};
	for (std::uint64_t index : needed)
		result.needed.push_back(text(index));
	// Separate flags tell whether an entry exists, since the offset alone cannot: 0 is a valid
	// index into the table.
	if (hasRunPath)
		result.runPath = text(runPath);
	else if (hasRPath)
		result.runPath = text(rPath);
	return result;
}


bool isRuntimeLibrary(const std::string & name) {
	static const char * const RUNTIME[] = { "libc", "libm", "libmvec", "libstdc++", "libgcc_s", "libpthread", "libdl",
											"librt", "ld-linux-x86-64", "ld-linux" };
	const std::string::size_type so = name.find(".so");
	// The ".so" must end the name or be followed by a version: "libm.so" and "libm.so.6" pass,
	// "libm.sox" does not.
	if (so == std::string::npos || (so + 3 != name.size() && name[so + 3] != '.'))
		return false;
	const std::string stem = name.substr(0, so);
	// The whole stem is compared, not a prefix, so "libcrypto.so.3" is not mistaken for libc and
	// has to be bundled.
	for (const char * r : RUNTIME)
		if (stem == r)
			return true;
	return false;
}


std::vector<std::string> bundledLibraryFiles(const std::string & library) {
	const std::filesystem::path folder = std::filesystem::path(library).parent_path();
	std::vector<std::string> files;
	std::set<std::string> seen;
	// breadth first, as the loader takes them
	std::vector<std::pair<std::string, std::string>> queue; // (needing file, needed name)
	for (const std::string & n : dynamicSection(library).needed)
		queue.emplace_back(library, n);
	// The queue grows inside the loop, which may move its elements. That is why the loop counts an
	// index instead of using iterators, and why name is a copy and not a reference.
	for (std::size_t i = 0; i < queue.size(); ++i) {
		const std::string name = queue[i].second;
		// Each name is followed up once, at its first appearance. This keeps the result free of
		// duplicates and ends the search when two libraries need each other.
		if (isRuntimeLibrary(name) || !seen.insert(name).second)
			continue;
		// Only the library's own folder is searched, whatever run path the needing file names. A
		// symbolic link to a regular file is accepted and listed under the needed name.
		const std::filesystem::path file = folder / name;
		if (!std::filesystem::is_regular_file(file))
			throw KOR::Exception(KOR::FormatText(MSG_NOT_BESIDE).arg(queue[i].first).arg(name).arg(library), FUNC_ID);
		files.push_back(name);
		for (const std::string & n : dynamicSection(file.string()).needed)
			queue.emplace_back(file.string(), n);
	}
	return files;
}

} // namespace VALLORN_FMI
