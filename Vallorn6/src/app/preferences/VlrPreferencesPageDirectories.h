/*	Directories page of the preferences: the three user-defined directories (editable) and
	the three built-in storage locations (read-only).
*/
#ifndef VlrPreferencesPageDirectoriesH
#define VlrPreferencesPageDirectoriesH

#include <QWidget>

namespace Wendle {
	class BrowseFilenameWidget;
}

/*! User and built-in directories. */
class VlrPreferencesPageDirectories : public QWidget {
	Q_OBJECT
public:
	explicit VlrPreferencesPageDirectories(QWidget * parent = nullptr);
	void updateUi();
	/*! Refuses (with a box) a user directory that is empty or cannot be created; a missing
		one is created. Stores the three user directories when all are usable.
	*/
	bool storeConfig();

	Wendle::BrowseFilenameWidget *	filepathUserMatDB = nullptr;
	Wendle::BrowseFilenameWidget *	filepathUserClimateDB = nullptr;
	Wendle::BrowseFilenameWidget *	filepathTemplatesDB = nullptr;
	Wendle::BrowseFilenameWidget *	filepathMatDB = nullptr;
	Wendle::BrowseFilenameWidget *	filepathClimateDB = nullptr;
	Wendle::BrowseFilenameWidget *	filepathExamples = nullptr;
};

#endif // VlrPreferencesPageDirectoriesH
