/*
 * Edits the paths of external tools and reports which programs are installed. The static detect
 * functions search anew at each call and keep no result; updateUi() shows their findings beside
 * the stored paths, and storeConfig() calls two of them again to tell a path chosen by the user
 * from one the program finds itself. The labels of the detected post-processing programs also
 * carry data: the two select buttons copy the label text into the selector. Nothing reaches
 * VlrSettings before storeConfig() runs.
 */
#include "VlrPreferencesPageTools.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ProcessLauncher.h>

#include "VlrFMUExport.h"
#include "VlrSettings.h"
#include "VlrSimulationStartWidget.h"

namespace {

// The file filter and the setting for native dialogs are passed on only when setup is true;
// otherwise the selector stays as its constructor left it. The filter text is translated through
// the page class because a free function has no tr() of its own.
Wendle::BrowseFilenameWidget * fileSelector(QWidget * parent, const char * name, bool setup) {
	Wendle::BrowseFilenameWidget * w = new Wendle::BrowseFilenameWidget(parent);
	w->setObjectName(name);
	w->setMinimumHeight(20);
	if (setup)
		w->setup(QString(), true, true, VlrPreferencesPageTools::tr("All files (*)"),
				 VlrSettings::instance().m_dontUseNativeDialogs);
	return w;
}

} // namespace


VlrPreferencesPageTools::VlrPreferencesPageTools(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrPreferencesPageTools");
	QVBoxLayout * lay = new QVBoxLayout(this);

	QGroupBox * groupBox_2 = new QGroupBox(tr("External Post-Processing"), this);
	groupBox_2->setObjectName("groupBox_2");
	QVBoxLayout * v = new QVBoxLayout(groupBox_2);
	v->addWidget(new QLabel(tr("Executable:"), groupBox_2));
	filepathKelvane = fileSelector(groupBox_2, "filepathKelvane", false);
	v->addWidget(filepathKelvane);
	QGridLayout * g = new QGridLayout;
	// The object names of the two buttons are part of the wiring: connectSlotsByName() at the end
	// of the constructor matches them with on_pushButtonSelectKV1_clicked() and
	// on_pushButtonSelectKV2_clicked(). Renaming only one side silently cuts the connection.
	pushButtonSelectKV1 = new QPushButton(tr("Select VALLORN 5 Kelvane"), groupBox_2);
	pushButtonSelectKV1->setObjectName("pushButtonSelectKV1");
	pushButtonSelectKV2 = new QPushButton(tr("Select Kelvane 2"), groupBox_2);
	pushButtonSelectKV2->setObjectName("pushButtonSelectKV2");
	labelKelvane1Path = new QLabel(groupBox_2);
	labelKelvane1Path->setObjectName("labelKelvane1Path");
	labelKelvane2Path = new QLabel(groupBox_2);
	labelKelvane2Path->setObjectName("labelKelvane2Path");
	g->addWidget(pushButtonSelectKV1, 0, 0);
	g->addWidget(labelKelvane1Path, 0, 1);
	g->addWidget(pushButtonSelectKV2, 1, 0);
	g->addWidget(labelKelvane2Path, 1, 1);
	g->setColumnStretch(1, 1);
	// The minimum width is the natural width of the translated caption plus 16 pixels, so a hint
	// of 150 gives 166.
	for (QPushButton * b : { pushButtonSelectKV1, pushButtonSelectKV2 })
		b->setMinimumWidth(b->sizeHint().width() + 16);
	v->addLayout(g);
	lay->addWidget(groupBox_2);

	QGroupBox * groupBox = new QGroupBox(tr("Text editor"), this);
	groupBox->setObjectName("groupBox");
	QGridLayout * ge = new QGridLayout(groupBox);
	ge->addWidget(new QLabel(tr("Executable:"), groupBox), 0, 0);
	filepathTextEditor = fileSelector(groupBox, "filepathTextEditor", true);
	ge->addWidget(filepathTextEditor, 1, 0, 1, 2);
	checkBoxUseTerminal = new QCheckBox(tr("Open in terminal"), groupBox);
	checkBoxUseTerminal->setObjectName("checkBoxUseTerminal");
	labelUseTerminal = new QLabel(tr("Command line for terminal:"), groupBox);
	labelUseTerminal->setObjectName("labelUseTerminal");
	lineEditTerminal = new QLineEdit(groupBox);
	lineEditTerminal->setObjectName("lineEditTerminal");
	ge->addWidget(checkBoxUseTerminal, 3, 0);
	ge->addWidget(labelUseTerminal, 4, 0);
	ge->addWidget(lineEditTerminal, 5, 0, 1, 2);
	checkBoxUseTerminal->hide();
	labelUseTerminal->hide();
	lineEditTerminal->hide();
	lay->addWidget(groupBox);

	QGroupBox * groupBox7Zip = new QGroupBox(tr("7-Zip"), this);
	groupBox7Zip->setObjectName("groupBox7Zip");
	QGridLayout * gz = new QGridLayout(groupBox7Zip);
	gz->addWidget(new QLabel(tr("Executable:"), groupBox7Zip), 0, 0);
	filePath7Zip = fileSelector(groupBox7Zip, "filePath7Zip", true);
	gz->addWidget(filePath7Zip, 1, 0);
	// result archives of the remote solver are unpacked in-process; the path is kept for
	// the settings files that carry it
	QLabel * label7ZipNote = new QLabel(tr("Downloaded result archives are unpacked by this program itself; "
										   "7-Zip is not needed for that."), groupBox7Zip);
	label7ZipNote->setObjectName("label7ZipNote");
	label7ZipNote->setWordWrap(true);
	gz->addWidget(label7ZipNote, 2, 0);
	lay->addWidget(groupBox7Zip);

	QGroupBox * groupBoxZelmEditor = new QGroupBox(tr("Climate editor"), this);
	groupBoxZelmEditor->setObjectName("groupBoxZelmEditor");
	QVBoxLayout * vz = new QVBoxLayout(groupBoxZelmEditor);
	vz->addWidget(new QLabel(tr("Executable:"), groupBoxZelmEditor));
	filePathZelmEditor = fileSelector(groupBoxZelmEditor, "filePathZelmEditor", true);
	vz->addWidget(filePathZelmEditor);
	lay->addWidget(groupBoxZelmEditor);

	// where the programs of this package that the main program starts were found
	QGroupBox * groupBoxPrograms = new QGroupBox(tr("Programs of this package"), this);
	groupBoxPrograms->setObjectName("groupBoxPackagePrograms");
	QGridLayout * gp = new QGridLayout(groupBoxPrograms);
	const QStringList captions = { tr("Console solver:"), tr("Graphical solver:"), tr("Climate editor:"),
								   tr("Co-simulation library:") };
	// Row i belongs to entry i of detectPackagePrograms(), as updateUi() pairs labels and programs
	// by index alone. A new program needs its caption at the same position as its entry there. The
	// object names run from labelFound0 to labelFound3.
	for (int i = 0; i < captions.size(); ++i) {
		gp->addWidget(new QLabel(captions[i], groupBoxPrograms), i, 0);
		QLabel * found = new QLabel(groupBoxPrograms);
		found->setObjectName(QString("labelFound%1").arg(i));
		found->setTextInteractionFlags(Qt::TextSelectableByMouse);
		gp->addWidget(found, i, 1);
		m_labelsFound << found;
	}
	gp->setColumnStretch(1, 1);
	lay->addWidget(groupBoxPrograms);
	lay->addStretch(1);
	setTabOrder(checkBoxUseTerminal, lineEditTerminal);

	// Has to come after the buttons were created and named, since it searches the children that
	// exist at this moment.
	QMetaObject::connectSlotsByName(this);
}


QString VlrPreferencesPageTools::detectPostProcessing() {
	return Wendle::ProcessLauncher::findExecutable("KelvaneApp", VlrSettings::instance().m_installDir);
}


// Looks at one fixed place and does not search PATH. With the installation directory "/opt/v" the
// path is "/opt/v/V5Kelvane/Kelvane" plus the executable suffix. An empty installation directory
// ends the search early, because the path would otherwise start at the root of the file system.
QString VlrPreferencesPageTools::detectFormerPostProcessing() {
	const QString installDir = VlrSettings::instance().m_installDir;
	if (installDir.isEmpty())
		return QString();
	const QString path = installDir + "/V5Kelvane/Kelvane" + Wendle::ProcessLauncher::executableSuffix();
	return QFileInfo(path).isFile() ? path : QString();
}


QString VlrPreferencesPageTools::detectClimateEditor() {
	return Wendle::ProcessLauncher::findExecutable(VlrSettings::CLIMATE_EDITOR, VlrSettings::instance().m_installDir);
}


QList<VlrPreferencesPageTools::FoundProgram> VlrPreferencesPageTools::detectPackagePrograms() {
	const QString installDir = VlrSettings::instance().m_installDir;
	QList<FoundProgram> found;
	// The order of the names fixes the order of the result, with the library appended last; the
	// captions of the constructor rely on it.
	for (const char * name : { VlrSimulationStartWidget::CONSOLE_SOLVER, VlrSimulationStartWidget::GRAPHICAL_SOLVER,
							   VlrSettings::CLIMATE_EDITOR }) {
		FoundProgram p;
		p.path = Wendle::ProcessLauncher::findExecutable(name, installDir, p.notFound);
		found << p;
	}
	FoundProgram library;
	const QString dir = VlrFMUExport::findLibraryDirectory(installDir, library.notFound);
	// The path stays empty when no directory was found, as an empty path is the mark for "not
	// found". Joining without this test would give "/" and the file name, which would look like a
	// hit.
	if (!dir.isEmpty())
		library.path = dir + "/" + VlrFMUExport::LINUX_LIBRARY;
	found << library;
	return found;
}


// Disabling the button is more than decoration: the click slots copy the label text, so an enabled
// button without a detected program would put "(not detected)" into the selector as a path.
void VlrPreferencesPageTools::showDetected(QPushButton * button, QLabel * label, const QString & path) {
	QFont f = label->font();
	f.setItalic(path.isEmpty());
	label->setFont(f);
	label->setText(path.isEmpty() ? tr("(not detected)") : path);
	button->setEnabled(!path.isEmpty());
}


void VlrPreferencesPageTools::updateUi() {
	const VlrSettings & s = VlrSettings::instance();
	filepathKelvane->setFilename(s.m_kelvaneExecutable);
	filepathTextEditor->setFilename(s.m_textEditorExecutable);
	filePath7Zip->setFilename(s.m_7zExecutable);
	filePathZelmEditor->setFilename(s.m_zelmEditorExecutable);
	// A stored climate editor that is no longer a file is replaced in the selector by the detected
	// one, or by nothing if none is found. The setting itself keeps the old path until
	// storeConfig() runs.
	if (!QFileInfo(s.m_zelmEditorExecutable).isFile())
		filePathZelmEditor->setFilename(detectClimateEditor());
	showDetected(pushButtonSelectKV1, labelKelvane1Path, detectFormerPostProcessing());
	showDetected(pushButtonSelectKV2, labelKelvane2Path, detectPostProcessing());

	const QList<FoundProgram> programs = detectPackagePrograms();
	// Both sizes bound the loop, so a program without a label or a label without a program is left
	// alone.
	for (int i = 0; i < programs.size() && i < m_labelsFound.size(); ++i) {
		QLabel * label = m_labelsFound[i];
		const bool found = !programs[i].path.isEmpty();
		QFont f = label->font();
		f.setItalic(!found);
		label->setFont(f);
		// not found: the places looked in are in the tooltip (PATH alone may fill a line)
		label->setText(found ? programs[i].path : tr("(not found)"));
		// The tool tip is cleared for a found program, or the places from an earlier failed search
		// would remain after a later updateUi().
		label->setToolTip(found ? QString() : programs[i].notFound);
	}
}


// Paths are not checked for existence, so storing cannot fail. The four paths are assigned first
// because the two flags below are worked out from the new values.
bool VlrPreferencesPageTools::storeConfig() {
	VlrSettings & s = VlrSettings::instance();
	s.m_textEditorExecutable = filepathTextEditor->filename();
	s.m_kelvaneExecutable = filepathKelvane->filename();
	s.m_7zExecutable = filePath7Zip->filename();
	s.m_zelmEditorExecutable = filePathZelmEditor->filename();
	// a path other than the one the program finds itself is the user's choice, kept as it is
	s.m_kelvaneChosen = !s.m_kelvaneExecutable.isEmpty() && s.m_kelvaneExecutable != detectPostProcessing();
	// An empty path or the detected one gives false, a different one true. The comparison is by
	// text, so another spelling of the same file counts as the user's choice.
	s.m_zelmEditorChosen = !s.m_zelmEditorExecutable.isEmpty() && s.m_zelmEditorExecutable != detectClimateEditor();
	return true;
}


// The label holds a real path whenever this runs from a click, because showDetected() disables the
// button otherwise. On storing, this path differs from the one of detectPostProcessing() and so
// counts as chosen.
void VlrPreferencesPageTools::on_pushButtonSelectKV1_clicked() {
	filepathKelvane->setFilename(labelKelvane1Path->text());
}


// Storing this path leaves m_kelvaneChosen false as long as detection still gives the same result.
void VlrPreferencesPageTools::on_pushButtonSelectKV2_clicked() {
	filepathKelvane->setFilename(labelKelvane2Path->text());
}
