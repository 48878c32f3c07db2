/*
 * Redirects files into numbered folders under one private temporary root until they are installed
 * or dropped. setActive(true) comes first; folderFor() then creates the root on first need and one
 * subfolder per target, and install() walks these pairs to move the files. Every way out ends in
 * discard(), which removes the root and switches staging off.
 */
#include "VALLORN_MODEL_StagedFiles.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN_MODEL {

namespace {

const char * const ERR_NO_STAGING_FOLDER	= "Cannot create a temporary folder for the files of '%1': %2";
const char * const ERR_CANNOT_INSTALL		= "Cannot move the file '%1' into '%2': %3";
/*! Pattern of the private staging folder (mkdtemp). */
const char * const ROOT_PATTERN				= "vallorn-staged-XXXXXX";

std::filesystem::path fsPath(const std::string & p) {
	return std::filesystem::u8path(p);
}

} // namespace


StagedFiles::~StagedFiles() {
	discard();
}


void StagedFiles::setActive(bool on) {
	// Must precede the assignment, since discard() itself sets m_active to false.
	discard();
	m_active = on;
}


KOR::Path StagedFiles::folderFor(const KOR::Path & target) {
	const char * const FUNC_ID = "[StagedFiles::folderFor]";
	if (!m_active)
		return target;
	for (const Folder & f : m_folders)
		if (f.target == target.str())
			return KOR::Path(f.staged);
	std::error_code ec;
	if (m_root.empty()) {
		std::string pattern = (std::filesystem::temp_directory_path(ec) / ROOT_PATTERN).u8string();
		if (ec)
			throw KOR::Exception(KOR::FormatText(ERR_NO_STAGING_FOLDER).arg(target).arg(ec.message()), FUNC_ID);
		// mkdtemp() replaces the X characters in place, so pattern holds the real folder name
		// afterwards.
		if (::mkdtemp(&pattern[0]) == nullptr)
			throw KOR::Exception(KOR::FormatText(ERR_NO_STAGING_FOLDER).arg(target)
								 .arg(std::error_code(errno, std::generic_category()).message()), FUNC_ID);
		m_root = pattern;
	}
	Folder f;
	// The count names the folders 0, 1, 2; it only grows until discard(), so no name repeats under
	// one root.
	f.staged = (fsPath(m_root) / std::to_string(m_folders.size())).u8string();
	f.target = target.str();
	std::filesystem::create_directory(fsPath(f.staged), ec);
	if (ec)
		throw KOR::Exception(KOR::FormatText(ERR_NO_STAGING_FOLDER).arg(target).arg(ec.message()), FUNC_ID);
	m_folders.push_back(f);
	return KOR::Path(f.staged);
}


void StagedFiles::install() {
	const char * const FUNC_ID = "[StagedFiles::install]";
	for (const Folder & f : m_folders) {
		std::error_code ec;
		for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(fsPath(f.staged), ec)) {
			const std::filesystem::path to = fsPath(f.target) / e.path().filename();
			std::error_code moveError;
			// the temporary directory may lie on another file system: then a copy
			std::filesystem::rename(e.path(), to, moveError);
			// A copied file stays in the staging folder as well, until discard() removes the whole
			// root.
			if (moveError) {
				moveError.clear();
				std::filesystem::copy_file(e.path(), to, std::filesystem::copy_options::overwrite_existing, moveError);
			}
			if (moveError)
				throw KOR::Exception(KOR::FormatText(ERR_CANNOT_INSTALL).arg(e.path().filename().u8string())
									 .arg(f.target).arg(moveError.message()), FUNC_ID);
		}
		if (ec)
			throw KOR::Exception(KOR::FormatText(ERR_CANNOT_INSTALL).arg(f.staged).arg(f.target).arg(ec.message()), FUNC_ID);
	}
	discard();
}


void StagedFiles::discard() {
	if (!m_root.empty()) {
		// The error code keeps a failed removal from throwing, which matters because the
		// destructor runs this too.
		std::error_code ec;
		std::filesystem::remove_all(fsPath(m_root), ec);
	}
	m_root.clear();
	m_folders.clear();
	m_active = false;
}

} // namespace VALLORN_MODEL
