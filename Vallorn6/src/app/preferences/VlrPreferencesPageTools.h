/*	External tools page of the preferences: the paths of the post-processing program, the
	text editor, 7-Zip and the climate editor; installed post-processing programs and the
	climate editor are looked for in the installation directory, then on PATH. The page also
	shows where the programs of this package that the main program starts were found (the
	solvers, the climate editor and the co-simulation library), or where they were looked for.
*/
#ifndef VlrPreferencesPageToolsH
#define VlrPreferencesPageToolsH

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Wendle {
	class BrowseFilenameWidget;
}

/*! Tool paths with detection of installed programs. */
class VlrPreferencesPageTools : public QWidget {
	Q_OBJECT
public:
	explicit VlrPreferencesPageTools(QWidget * parent = nullptr);
	/*! Shows the settings and what is installed. */
	void updateUi();
	/*! Stores the four paths as they stand. */
	bool storeConfig();

	/*! The current post-processing program ("KelvaneApp"); empty when not found. */
	static QString detectPostProcessing();
	/*! The former post-processing program ("V5Kelvane/Kelvane" in the installation directory). */
	static QString detectFormerPostProcessing();
	/*! The climate editor of this package (VlrSettings::CLIMATE_EDITOR). */
	static QString detectClimateEditor();

	/*! Where a program of this package was found: its path, or empty with the places tried. */
	struct FoundProgram {
		QString path;
		QString notFound;
	};
	/*! The console solver, the graphical solver, the climate editor and the co-simulation
		library, as the simulation start, the tools menu and the unit export find them.
	*/
	static QList<FoundProgram> detectPackagePrograms();

	Wendle::BrowseFilenameWidget *	filepathKelvane = nullptr;
	Wendle::BrowseFilenameWidget *	filepathTextEditor = nullptr;
	Wendle::BrowseFilenameWidget *	filePath7Zip = nullptr;
	Wendle::BrowseFilenameWidget *	filePathZelmEditor = nullptr;
	QPushButton *					pushButtonSelectKV1 = nullptr;
	QPushButton *					pushButtonSelectKV2 = nullptr;
	QLabel *						labelKelvane1Path = nullptr;
	QLabel *						labelKelvane2Path = nullptr;
	QCheckBox *						checkBoxUseTerminal = nullptr;
	QLabel *						labelUseTerminal = nullptr;
	QLineEdit *						lineEditTerminal = nullptr;

private slots:
	/*! Puts the detected former program into the selector; accepting the dialog stores it. */
	void on_pushButtonSelectKV1_clicked();
	/*! Puts the detected current program into the selector; accepting the dialog stores it. */
	void on_pushButtonSelectKV2_clicked();

private:
	/*! Button enabled and path shown when found, else "(not detected)" in italics. */
	static void showDetected(QPushButton * button, QLabel * label, const QString & path);

	/*! One label per program of detectPackagePrograms(), in its order. */
	QList<QLabel *>	m_labelsFound;
};

#endif // VlrPreferencesPageToolsH
