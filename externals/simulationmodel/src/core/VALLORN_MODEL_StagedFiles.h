/*	Files of the output folder that a continuation writes only once it is accepted.

	A continuation is checked against its restart file and result files before it may change
	anything in the output folder: a refused one leaves every file as it was. Parts of the
	set-up that come before these checks still write files of their own (the climate series
	generated for an interface, the geometry summary of the log). While staging is on, they
	write into a private folder of the system's temporary directory instead; install() moves
	the files into their folders once the continuation is accepted, discard() (and the
	destructor) drops them.
*/
#ifndef VALLORN_MODEL_StagedFilesH
#define VALLORN_MODEL_StagedFilesH

#include <string>
#include <vector>

#include <KOR_Path.h>

namespace VALLORN_MODEL {

/*! Files written aside and moved into their folders later (see file comment). Not copyable. */
class StagedFiles {
public:
	StagedFiles() = default;
	~StagedFiles();
	StagedFiles(const StagedFiles &) = delete;
	StagedFiles & operator=(const StagedFiles &) = delete;

	/*! Staging on or off; switching drops what was staged before. */
	void setActive(bool on);
	/*! True while files are staged. */
	bool isActive() const { return m_active; }

	/*! The folder to write the files of folder target into: target itself while staging is
		off, otherwise a staging folder of its own (created here).
		Throws KOR::Exception ("[StagedFiles::folderFor]") when it cannot be created.
	*/
	KOR::Path folderFor(const KOR::Path & target);

	/*! Moves every file staged for a folder into that folder, replacing a file of the same name,
		and ends staging. Throws KOR::Exception ("[StagedFiles::install]") naming the file that
		cannot be moved.
	*/
	void install();
	/*! Drops the staged files and ends staging. */
	void discard();

private:
	/*! A staging folder and the folder its files belong to. */
	struct Folder {
		std::string	staged;
		std::string	target;
	};

	bool				m_active = false;
	/*! Private folder in the temporary directory holding the staging folders; empty until needed. */
	std::string			m_root;
	std::vector<Folder>	m_folders;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_StagedFilesH
