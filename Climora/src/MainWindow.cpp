/*	The window of the climate data manager. */
#include "MainWindow.h"

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "KOR_Exception.h"
#include "KOR_UnitList.h"
#include "Wendle_DisplayUnit.h"

#include "ZELM_ClimateDataLoader.h"

#include "Wendle_BrowseFilenameWidget.h"
#include "Wendle_ComboBoxCountries.h"
#include "Wendle_ValidatingLineEdit.h"

#include "RmzClimateConverter.h"
#include "RmzClimateDescription.h"
#include "RmzClimateFileWriter.h"
#include "RmzNumberedEditor.h"
#include "RmzTextParser.h"

namespace {

/*! Columns of the column table. */
enum TableColumn { TC_Start, TC_Width, TC_Quantity, TC_Unit, TC_Name, NUM_TC };

/*! The unit name of a unit cell as the format file writes it ("C"); the cell shows its display
	text ("°C") and holds the unit's id in Qt::UserRole.
*/
const int UNIT_NAME_ROLE = Qt::UserRole + 1;
/*! Role of the unit cell that holds the time format of a time column in "Format". */
const int TIME_FORMAT_ROLE = Qt::UserRole + 2;

/*! The time unit of dates and times given as text, read by the column's time format. */
const char * const TEXT_TIME_UNIT = "Format";

/*! Bounds of the editor's preview of a climate text file: lines shown, characters per line. */
const int MAX_PREVIEW_LINES = 20000;
const int MAX_PREVIEW_LINE_LENGTH = 2000;
/*! Bytes at the start of a file looked at to tell text from other files. */
const qint64 TEXT_PROBE_BYTES = 65536;

/*! True when bytes can be the start of a text file: no NUL byte, and control characters other
	than tabulators, line and page ends at most one in a hundred.
*/
bool looksLikeText(const QByteArray & bytes) {
	// The counter stays in int range: callers pass a probe of at most TEXT_PROBE_BYTES bytes, and
	// even 65536 * 100 fits.
	int control = 0;
	for (char ch : bytes) {
		// char may be signed: a byte of 0x80 and above, as in UTF-8 or Latin-1 text, would then be
		// negative and fall below 0x20. The cast keeps such bytes from counting as control
		// characters.
		const unsigned char c = static_cast<unsigned char>(ch);
		// One NUL decides at once, whatever the share of other characters. Plain text stored as
		// UTF-16 is refused here too, because its ASCII characters carry a zero byte.
		if (c == 0)
			return false;
		if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != 0x1a)
			++control;
	}
	// Multiplied instead of divided, so that nothing is rounded: a full probe of 65536 bytes
	// passes with 655 control characters (65500) and fails with 656 (65600). An empty file gives 0
	// <= 0 and counts as text.
	return control * 100 <= bytes.size();
}

/*! Ranges of the meta data numbers. */
const double MIN_LATITUDE = -90, MAX_LATITUDE = 90;
// The limits are repeated as text in the descriptions the constructor gives to the input fields
// and in the messages of saveBlocker(). A change here has to be made there as well.
const double MIN_LONGITUDE = -180, MAX_LONGITUDE = 180;
const double MIN_ELEVATION = -500, MAX_ELEVATION = 9000;
const double MIN_TIME_ZONE = -12, MAX_TIME_ZONE = 14;

/*! Share of the screen left free on each side of the window. */
const int SCREEN_MARGIN_DIVISOR = 10;
/*! Rows of the column description table shown at least (three columns of a file and one more). */
const int COLUMN_TABLE_VISIBLE_ROWS = 4;

/*! A table item with its text and data. */
QTableWidgetItem * item(const QString & text, const QVariant & data = QVariant()) {
	// The item has no owner yet; the table takes it over in setItem().
	QTableWidgetItem * i = new QTableWidgetItem(text);
	// Without Qt::ItemIsEditable the user cannot type into a cell. The shown text thus stays in
	// step with the data behind it, and it is the data that formatSpecification() reads.
	i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	// A cell without a value behind it, such as the column name, leaves the default argument, an
	// invalid QVariant, and gets no user data.
	if (data.isValid())
		i->setData(Qt::UserRole, data);
	return i;
}

/*! The text of an error for the user: the messages of a KOR::Exception from the outermost to
	the innermost (each once), else what().
*/
QString messageText(const std::exception & ex) {
	// The pointer form of the cast gives null for another exception type instead of throwing, so
	// one function serves the handlers that catch std::exception.
	const KOR::Exception * korEx = dynamic_cast<const KOR::Exception *>(&ex);
	if (korEx == nullptr)
		return QString::fromStdString(ex.what());
	QStringList lines;
	const std::vector<KOR::Exception::MsgInfo> & stack = korEx->messageStack();
	// The stack is walked from its end, because the outermost message is stored last.
	for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
		const QString line = QString::fromStdString(it->m_what);
		// A message is dropped when it occurred anywhere before, not just directly before: A, B, A
		// becomes A, B.
		if (!lines.contains(line))
			lines << line;
	}
	return lines.join('\n');
}

/*! The widget, with its object name. */
template <typename T>
T * named(T * widget, const char * name) {
	// The names are more than labels: retranslateUi() finds the file menu, the close action and
	// the note of the CCD page by them.
	widget->setObjectName(name);
	// Handing back the same pointer with its own type lets setupForm() create, name and store a
	// widget in one statement.
	return widget;
}

/*! A label for a grid. */
QLabel * newLabel(const char * name, QWidget * parent) {
	QLabel * l = new QLabel(parent);
	l->setObjectName(name);
	return l;
}

} // namespace


// The order matters: the widgets are made first, then connected, then filled. Since the
// connections exist before the filling, adding the climate types already runs the slot that fills
// the unit box.
MainWindow::MainWindow(QWidget * parent) :
	QMainWindow(parent),
	m_ui(new MainWindowForm)
{
	// Sets the widget pointers of m_ui that the rest of the constructor and all slots use, so
	// nothing may touch them before.
	setupForm();

	m_ui->widgetClimateFile->setup(QString(), true, true, tr("All files (*.*)"), true);
	m_ui->widgetDescriptionFile->setup(QString(), true, true, tr("All files (*.*)"), true);

	// Choosing a file starts the chain of the format page: updateFormatSettings() reads the lines,
	// sets the ranges of the spin boxes and refreshes the marks and both messages.
	connect(m_ui->widgetClimateFile, &Wendle::BrowseFilenameWidget::editingFinished, this, &MainWindow::updateFormatSettings);
	connect(m_ui->tableWidgetColumns->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::onSelectionChanged);
	connect(m_ui->lineEditCity, &QLineEdit::editingFinished, this, &MainWindow::updateMetaDataSettings);
	connect(m_ui->comboBoxCountry, &Wendle::ComboBoxCountries::editingFinished, this, &MainWindow::updateMetaDataSettings);
	for (Wendle::ValidatingLineEdit * e : { m_ui->lineEditLatitude, m_ui->lineEditLongitude, m_ui->lineEditTimeZone, m_ui->lineEditElevation })
		connect(e, &QLineEdit::editingFinished, this, &MainWindow::updateMetaDataSettings);
	// Moving the cursor or selecting text in the preview fills start column and width, so a column
	// can be picked with the mouse instead of typed.
	connect(m_ui->plainTextEditClimateFile, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::showCursor);
	// The overload has to be named: in Qt 5 valueChanged exists for int and for QString, and the
	// compiler could not choose by itself.
	connect(m_ui->spinBoxFirstDataRow, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::on_spinBoxFirstDataRow_valueChanged);
	connect(m_ui->comboBoxClimateType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::on_comboBoxClimateType_currentIndexChanged);
	connect(m_ui->comboBoxUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::updateTimeFormatField);
	connect(m_ui->pushButtonAdd, &QPushButton::clicked, this, &MainWindow::on_pushButtonAdd_clicked);
	// One of the two format buttons is enough. They exclude each other, so choosing the divider
	// format unchecks this one and reports the change with checked == false.
	connect(m_ui->radioButtonColumnBased, &QRadioButton::toggled, this, &MainWindow::on_radioButtonColumnBased_toggled);
	connect(m_ui->pushButtonRemove, &QPushButton::clicked, this, &MainWindow::on_pushButtonRemove_clicked);
	connect(m_ui->pushButtonLoadFormat, &QPushButton::clicked, this, &MainWindow::on_pushButtonLoadFormat_clicked);
	connect(m_ui->pushButtonSaveFormat, &QPushButton::clicked, this, &MainWindow::on_pushButtonSaveFormat_clicked);
	connect(m_ui->pushButtonSave, &QPushButton::clicked, this, &MainWindow::on_pushButtonSave_clicked);
	connect(m_ui->pushButtonFinish, &QPushButton::clicked, this, &MainWindow::on_pushButtonFinish_clicked);
	connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, [this]() {
		if (m_ui->tabWidget->currentWidget() == m_ui->tabSingleFile)
			statusBar()->showMessage(m_ui->labelCursorPos->text());
		else
			statusBar()->clearMessage();
	});
	// A change of divider reports twice, from the button that goes off and from the one that goes
	// on. The cheap updates run both times, the check of all data lines just for the button that
	// is now checked.
	for (QRadioButton * r : { m_ui->radioButtonTab, m_ui->radioButtonSpace, m_ui->radioButtonComma, m_ui->radioButtonSemicolon, m_ui->radioButtonOther })
		connect(r, &QRadioButton::toggled, this, [this](bool checked) {
			updateColumnMarks();
			showCursor();
			if (checked)
				updateFormatMessage();	// the fields lie elsewhere
		});
	connect(m_ui->lineEditDivider, &QLineEdit::textChanged, this, [this]() { showCursor(); updateFormatMessage(); });
	// textEdited comes from typing alone, textChanged also from setText(). Typing a character
	// therefore selects "Other", while text set by the program leaves the choice of button to the
	// code that sets it.
	connect(m_ui->lineEditDivider, &QLineEdit::textEdited, m_ui->radioButtonOther, [this]() { m_ui->radioButtonOther->setChecked(true); });

	RmzNumberedEditor * editor = m_ui->plainTextEditClimateFile;
	// Tabulators and spaces get visible signs, which is how a user can tell the two dividers apart
	// in the preview. The flags are added to the present ones so that other options stay.
	QTextOption option = editor->document()->defaultTextOption();
	option.setFlags(option.flags() | QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators);
	editor->document()->setDefaultTextOption(option);
	editor->setReadOnly(true);
	// Has to follow setReadOnly(), which sets the interaction flags itself. Selection by keyboard
	// keeps the cursor movable in the read-only text, and showCursor() follows it.
	editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
	m_ui->plainTextEditHeader->setReadOnly(true);

	// The kinds are added from 0 upwards without a gap, so the index of an entry equals its kind.
	// The selection of Unknown below relies on that; the slots read the kind from the entry's
	// data.
	for (int kind = 0; kind <= ClimateKind::Unknown; ++kind)
		m_ui->comboBoxClimateType->addItem(RmzClimateDescription(kind).name, kind);
	m_ui->comboBoxClimateType->setCurrentIndex(ClimateKind::Unknown);
	fitClimateTypeWidth();

	// The column format was checked before the signals were connected, so
	// on_radioButtonColumnBased_toggled() has not run and the divider group must be hidden here by
	// hand.
	m_ui->groupBoxDividerFormat->setVisible(false);
	// Comes after hiding the group, and after fitClimateTypeWidth(), because the minimum width of
	// the settings follows from what is visible in them.
	fitFormatWidth();
	// Extra width goes to the file preview; the format settings keep theirs when the window grows.
	m_ui->splitter->setStretchFactor(0, 1);
	m_ui->splitter->setStretchFactor(1, 0);
	// The format controls stay off until updateFormatSettings() has read a file of more than one
	// line.
	m_ui->groupBoxColumnFormat->setEnabled(false);
	m_ui->groupBoxDividerFormat->setEnabled(false);
	m_ui->pushButtonAdd->setEnabled(false);
	m_ui->pushButtonRemove->setEnabled(false);
	m_ui->pushButtonSave->setEnabled(false);
	m_ui->pushButtonWebBrowser->setEnabled(false);		// no action: nothing to open
	m_ui->widgetDescriptionFile->setEnabled(false);		// no action: the file is not read
	// No country is preselected, otherwise the first of the list could be saved unnoticed.
	m_ui->comboBoxCountry->setCurrentIndex(-1);

	m_ui->lineEditLatitude->setup(MIN_LATITUDE, MAX_LATITUDE, tr("Latitude in degrees, north positive (-90 to 90)"));
	m_ui->lineEditLongitude->setup(MIN_LONGITUDE, MAX_LONGITUDE, tr("Longitude in degrees, east positive (-180 to 180)"));
	m_ui->lineEditElevation->setup(MIN_ELEVATION, MAX_ELEVATION, tr("Elevation above sea level in m (-500 to 9000)"));
	m_ui->lineEditTimeZone->setup(MIN_TIME_ZONE, MAX_TIME_ZONE, tr("Time zone in hours from UTC (-12 to 14)"));
	for (Wendle::ValidatingLineEdit * e : { m_ui->lineEditLatitude, m_ui->lineEditLongitude, m_ui->lineEditTimeZone, m_ui->lineEditElevation })
		e->setText(QString());

	// There may be no screen at the origin; the pointer is then null and the window keeps the size
	// set in setupForm().
	if (QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0))) {
		const QRect g = screen->geometry();
		// A tenth is left free on each side: on a screen of 1920 x 1080 dx is 192 and dy 108,
		// which gives a window of 1536 x 864.
		const int dx = g.width() / SCREEN_MARGIN_DIVISOR, dy = g.height() / SCREEN_MARGIN_DIVISOR;
		setGeometry(g.adjusted(dx, dy, -dx, -dy));
	}
	// Nothing has been edited yet, so no signal has set the state of the Save button, its message
	// or the cursor text. These two calls do it once.
	updateMetaDataSettings();
	showCursor();
}


MainWindow::~MainWindow() {
	// the widgets are taken down after this body, one page after the other: a field that gets
	// the focus meanwhile (when a popup such as the country completion goes) reports the end of
	// its editing, and the window, half gone, must no longer answer it
	for (QObject * child : findChildren<QObject *>())
		child->disconnect(this);
	// From here on m_ui must not be used. The slots reach the widgets through it, which is why the
	// connections to the window are cut first.
	delete m_ui;
}


// Builds the widgets and layouts of the three pages without most of their texts, which
// retranslateUi() sets at the end. It is meant to run once, before any connection is made in the
// constructor.
void MainWindow::setupForm() {
	MainWindowForm & f = *m_ui;
	setObjectName("MainWindow");
	resize(1113, 649);

	QMenuBar * menu = new QMenuBar(this);
	menu->setObjectName("menuBar");
	setMenuBar(menu);
	// The title is empty for now. retranslateUi() looks the menu up by the name given next and
	// uses the result without a test, so the two names must stay equal.
	QMenu * fileMenu = menu->addMenu(QString());
	fileMenu->setObjectName("menuFile");
	QAction * close = fileMenu->addAction(QString());
	close->setObjectName("actionClose");
	connect(close, &QAction::triggered, this, &MainWindow::on_actionClose_triggered);
	QToolBar * toolBar = new QToolBar(this);
	toolBar->setObjectName("mainToolBar");
	addToolBar(Qt::TopToolBarArea, toolBar);
	toolBar->hide();	// empty
	QStatusBar * status = new QStatusBar(this);
	status->setObjectName("statusBar");
	setStatusBar(status);

	QWidget * central = new QWidget(this);
	central->setObjectName("centralWidget");
	QGridLayout * grid5 = new QGridLayout(central);
	grid5->setObjectName("gridLayout_5");
	grid5->setSpacing(6);
	grid5->setContentsMargins(11, 11, 11, 11);
	f.tabWidget = named(new QTabWidget(central), "tabWidget");
	grid5->addWidget(f.tabWidget, 0, 0);
	setCentralWidget(central);

	// *** page "Single file" ***
	f.tabSingleFile = new QWidget;
	f.tabSingleFile->setObjectName("tabSingleFile");
	QGridLayout * grid = new QGridLayout(f.tabSingleFile);
	grid->setObjectName("gridLayout");
	grid->setSpacing(6);
	grid->setContentsMargins(11, 11, 11, 11);
	f.label = newLabel("label", f.tabSingleFile);
	grid->addWidget(f.label, 0, 0, 1, 3);
	f.label_2 = newLabel("label_2", f.tabSingleFile);
	grid->addWidget(f.label_2, 1, 0);
	f.widgetClimateFile = named(new Wendle::BrowseFilenameWidget(f.tabSingleFile), "widgetClimateFile");
	grid->addWidget(f.widgetClimateFile, 1, 1, 1, 2);
	f.labelFormatType = newLabel("labelFormatType", f.tabSingleFile);
	grid->addWidget(f.labelFormatType, 2, 0, 1, 3);

	f.splitter = named(new QSplitter(Qt::Horizontal, f.tabSingleFile), "splitter");
	// Neither side can be dragged down to nothing, so preview and settings both stay reachable.
	f.splitter->setChildrenCollapsible(false);
	grid->addWidget(f.splitter, 3, 0, 1, 3);
	// The row of the splitter takes the height that is left; labels and buttons keep theirs.
	grid->setRowStretch(3, 1);
	grid->setColumnStretch(1, 1);
	// A widget created with the splitter as parent is added to it at once. The editor thus becomes
	// part 0 and the scroll area part 1, the numbers the constructor uses for the stretch factors.
	f.plainTextEditClimateFile = named(new RmzNumberedEditor(f.splitter), "plainTextEditClimateFile");
	f.plainTextEditClimateFile->setMinimumWidth(400);
	// the format settings scroll up and down: with the divider options they are taller than a
	// laptop screen leaves, and the window would push its status line off the screen
	f.scrollAreaFormat = named(new QScrollArea(f.splitter), "scrollAreaFormat");
	// Lets the group grow with the area; without it the group would keep its own size and leave
	// the rest of the area empty.
	f.scrollAreaFormat->setWidgetResizable(true);
	f.scrollAreaFormat->setFrameShape(QFrame::NoFrame);
	// With no horizontal scroll bar, anything too wide could not be reached. fitFormatWidth()
	// keeps the area wide enough instead.
	f.scrollAreaFormat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	f.groupBoxFormat = named(new QGroupBox, "groupBoxFormat");
	// The scroll area becomes the owner of the group, which was created without a parent.
	f.scrollAreaFormat->setWidget(f.groupBoxFormat);
	// no fixed minimum width: the layout keeps the group as wide as its texts need
	QGridLayout * grid3 = new QGridLayout(f.groupBoxFormat);
	grid3->setObjectName("gridLayout_3");
	f.radioButtonColumnBased = named(new QRadioButton(f.groupBoxFormat), "radioButtonColumnBased");
	// The two format buttons exclude each other because they share a parent. The divider buttons
	// sit in a group box of their own and form a separate set.
	f.radioButtonColumnBased->setChecked(true);
	f.radioButton_2 = named(new QRadioButton(f.groupBoxFormat), "radioButton_2");
	f.label_3 = newLabel("label_3", f.groupBoxFormat);
	f.spinBoxFirstDataRow = named(new QSpinBox(f.groupBoxFormat), "spinBoxFirstDataRow");
	// Row 0 is the one choice until a file is read; updateFormatSettings() then sets the maximum
	// to its last line.
	f.spinBoxFirstDataRow->setMaximum(0);
	// the first data row in a row of its own, so that the format names are never cut
	grid3->addWidget(f.radioButtonColumnBased, 0, 0);
	grid3->addWidget(f.radioButton_2, 0, 1, 1, 2);
	grid3->addWidget(f.label_3, 1, 0);
	grid3->addWidget(f.spinBoxFirstDataRow, 1, 1);
	grid3->setColumnStretch(3, 1);

	f.groupBoxColumnFormat = named(new QGroupBox(f.groupBoxFormat), "groupBoxColumnFormat");
	QVBoxLayout * colLayout = new QVBoxLayout(f.groupBoxColumnFormat);
	QHBoxLayout * row1 = new QHBoxLayout;
	f.label_4 = newLabel("label_4", f.groupBoxColumnFormat);
	f.spinBoxStartColumn = named(new QSpinBox(f.groupBoxColumnFormat), "spinBoxStartColumn");
	f.label_5 = newLabel("label_5", f.groupBoxColumnFormat);
	f.spinBoxColumnWidth = named(new QSpinBox(f.groupBoxColumnFormat), "spinBoxColumnWidth");
	f.label_6 = newLabel("label_6", f.groupBoxColumnFormat);
	f.lineEditColumnName = named(new QLineEdit(f.groupBoxColumnFormat), "lineEditColumnName");
	row1->addWidget(f.label_4);
	row1->addWidget(f.spinBoxStartColumn);
	row1->addWidget(f.label_5);
	row1->addWidget(f.spinBoxColumnWidth);
	row1->addWidget(f.label_6);
	row1->addWidget(f.lineEditColumnName, 1);
	QHBoxLayout * row2 = new QHBoxLayout;
	f.label_8 = newLabel("label_8", f.groupBoxColumnFormat);
	f.comboBoxClimateType = named(new QComboBox(f.groupBoxColumnFormat), "comboBoxClimateType");
	// as wide as its longest description, on a row of its own
	f.comboBoxClimateType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	f.label_9 = newLabel("label_9", f.groupBoxColumnFormat);
	f.comboBoxUnit = named(new QComboBox(f.groupBoxColumnFormat), "comboBoxUnit");
	f.comboBoxUnit->setMinimumContentsLength(6);
	row2->addWidget(f.label_8);
	row2->addWidget(f.comboBoxClimateType, 1);
	QHBoxLayout * rowUnit = new QHBoxLayout;
	// the form of date and time texts, for a time column in "Format": shown with that unit only
	f.labelTimeFormat = newLabel("labelTimeFormat", f.groupBoxColumnFormat);
	f.comboBoxTimeFormat = named(new QComboBox(f.groupBoxColumnFormat), "comboBoxTimeFormat");
	// The listed formats are suggestions: any other form can be typed, and
	// on_pushButtonAdd_clicked() checks it before use.
	f.comboBoxTimeFormat->setEditable(true);
	// A typed format is used for the column but does not join the list when Enter is pressed.
	f.comboBoxTimeFormat->setInsertPolicy(QComboBox::NoInsert);
	// no completion: "dd.MM.yyyy" typed would be completed to "dd.MM.yyyy hh:mm"
	f.comboBoxTimeFormat->setCompleter(nullptr);
	f.comboBoxTimeFormat->addItems(RmzFormatSpecification::timeFormats());
	f.comboBoxTimeFormat->setMinimumContentsLength(19);
	rowUnit->addWidget(f.label_9);
	rowUnit->addWidget(f.comboBoxUnit);
	rowUnit->addWidget(f.labelTimeFormat);
	rowUnit->addWidget(f.comboBoxTimeFormat);
	rowUnit->addStretch(1);
	QHBoxLayout * row3 = new QHBoxLayout;
	f.pushButtonAdd = named(new QPushButton(f.groupBoxColumnFormat), "pushButtonAdd");
	f.pushButtonRemove = named(new QPushButton(f.groupBoxColumnFormat), "pushButtonRemove");
	row3->addWidget(f.pushButtonAdd);
	row3->addStretch(1);
	row3->addWidget(f.pushButtonRemove);
	// The table is the store of the described columns, not just a view. formatSpecification()
	// rebuilds them from the data of its cells, and no second list has to be kept in step.
	f.tableWidgetColumns = named(new QTableWidget(0, NUM_TC, f.groupBoxColumnFormat), "tableWidgetColumns");
	// With one row selected at most, on_pushButtonRemove_clicked() can take the first selected
	// row.
	f.tableWidgetColumns->setSelectionMode(QAbstractItemView::SingleSelection);
	f.tableWidgetColumns->setSelectionBehavior(QAbstractItemView::SelectRows);
	f.tableWidgetColumns->setCornerButtonEnabled(false);
	// The name, in the last section, takes the width the others leave. The loop below stops one
	// short of NUM_TC so that it does not override this.
	f.tableWidgetColumns->horizontalHeader()->setStretchLastSection(true);
	// start, width, climate type and unit as wide as their titles and entries, also after a font change
	for (int c = 0; c + 1 < NUM_TC; ++c)
		f.tableWidgetColumns->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
	f.tableWidgetColumns->verticalHeader()->setVisible(false);
	// the header and four described columns, however short the window: the settings scroll
	f.tableWidgetColumns->setMinimumHeight(f.tableWidgetColumns->horizontalHeader()->sizeHint().height()
										   + COLUMN_TABLE_VISIBLE_ROWS * f.tableWidgetColumns->verticalHeader()->defaultSectionSize()
										   + 2 * f.tableWidgetColumns->frameWidth());
	QHBoxLayout * row4 = new QHBoxLayout;
	f.pushButtonLoadFormat = named(new QPushButton(f.groupBoxColumnFormat), "pushButtonLoadFormat");
	f.pushButtonSaveFormat = named(new QPushButton(f.groupBoxColumnFormat), "pushButtonSaveFormat");
	row4->addStretch(1);
	row4->addWidget(f.pushButtonLoadFormat);
	row4->addWidget(f.pushButtonSaveFormat);
	colLayout->addLayout(row1);
	colLayout->addLayout(row2);
	colLayout->addLayout(rowUnit);
	colLayout->addLayout(row3);
	colLayout->addWidget(f.tableWidgetColumns, 1);
	colLayout->addLayout(row4);
	grid3->addWidget(f.groupBoxColumnFormat, 2, 0, 1, 4);

	f.groupBoxDividerFormat = named(new QGroupBox(f.groupBoxFormat), "groupBoxDividerFormat");
	QGridLayout * grid2 = new QGridLayout(f.groupBoxDividerFormat);
	grid2->setObjectName("gridLayout_2");
	f.label_7 = newLabel("label_7", f.groupBoxDividerFormat);
	f.radioButtonTab = named(new QRadioButton(f.groupBoxDividerFormat), "radioButtonTab");
	// This button also covers the last return of dividerCode(), which is reached when none of the
	// other four is checked.
	f.radioButtonTab->setChecked(true);
	f.radioButtonSpace = named(new QRadioButton(f.groupBoxDividerFormat), "radioButtonSpace");
	f.radioButtonComma = named(new QRadioButton(f.groupBoxDividerFormat), "radioButtonComma");
	f.radioButtonSemicolon = named(new QRadioButton(f.groupBoxDividerFormat), "radioButtonSemicolon");
	f.radioButtonOther = named(new QRadioButton(f.groupBoxDividerFormat), "radioButtonOther");
	f.lineEditDivider = named(new QLineEdit(f.groupBoxDividerFormat), "lineEditDivider");
	// The divider is a single character, and dividerCode() looks at the first one only.
	f.lineEditDivider->setMaxLength(1);
	f.lineEditDivider->setMaximumWidth(40);
	grid2->addWidget(f.label_7, 0, 0);
	grid2->addWidget(f.radioButtonTab, 0, 1);
	grid2->addWidget(f.radioButtonSpace, 0, 2);
	grid2->addWidget(f.radioButtonComma, 0, 3);
	grid2->addWidget(f.radioButtonSemicolon, 1, 1);
	grid2->addWidget(f.radioButtonOther, 1, 2);
	grid2->addWidget(f.lineEditDivider, 1, 3);
	grid2->setColumnStretch(4, 1);
	grid3->addWidget(f.groupBoxDividerFormat, 3, 0, 1, 4);

	f.labelFormatMessage = newLabel("labelFormatMessage", f.tabSingleFile);
	grid->addWidget(f.labelFormatMessage, 4, 0, 1, 3);
	f.pushButtonFinish = named(new QPushButton(f.tabSingleFile), "pushButtonFinish");
	QHBoxLayout * finishRow = new QHBoxLayout;
	finishRow->addStretch(1);
	finishRow->addWidget(f.pushButtonFinish);
	grid->addLayout(finishRow, 5, 0, 1, 3);
	// Up to here the page had no parent; addTab() hands it to the tab widget. The order of the
	// addTab() calls fixes the tab numbers used in retranslateUi().
	f.tabWidget->addTab(f.tabSingleFile, QString());

	// *** page "CCD files" ***
	f.tabCCDFiles = new QWidget;
	f.tabCCDFiles->setObjectName("tabCCDFiles");
	QVBoxLayout * ccdLayout = new QVBoxLayout(f.tabCCDFiles);
	QLabel * ccdNote = newLabel("labelCCDFiles", f.tabCCDFiles);
	ccdNote->setWordWrap(true);
	ccdLayout->addWidget(ccdNote);
	ccdLayout->addStretch(1);
	f.tabWidget->addTab(f.tabCCDFiles, QString());

	// *** page "Meta data and Save" ***
	f.tabMetaData = new QWidget;
	f.tabMetaData->setObjectName("tabMetaData");
	QVBoxLayout * vl4 = new QVBoxLayout(f.tabMetaData);
	vl4->setObjectName("verticalLayout_4");
	QSplitter * splitter2 = new QSplitter(Qt::Horizontal, f.tabMetaData);
	splitter2->setObjectName("splitter_2");
	QWidget * headerBox = new QWidget(splitter2);
	QVBoxLayout * headerLayout = new QVBoxLayout(headerBox);
	headerLayout->setContentsMargins(0, 0, 0, 0);
	f.label_11 = newLabel("label_11", headerBox);
	f.plainTextEditHeader = named(new RmzNumberedEditor(headerBox), "plainTextEditHeader");
	headerLayout->addWidget(f.label_11);
	headerLayout->addWidget(f.plainTextEditHeader, 1);
	f.groupBoxMetaData = named(new QGroupBox(splitter2), "groupBoxMetaData");
	QGridLayout * grid4 = new QGridLayout(f.groupBoxMetaData);
	grid4->setObjectName("gridLayout_4");
	f.labelCity = newLabel("labelCity", f.groupBoxMetaData);
	f.lineEditCity = named(new QLineEdit(f.groupBoxMetaData), "lineEditCity");
	f.labelCountry = newLabel("labelCountry", f.groupBoxMetaData);
	f.comboBoxCountry = named(new Wendle::ComboBoxCountries(f.groupBoxMetaData), "comboBoxCountry");
	f.labelWMOCode = newLabel("labelWMOCode", f.groupBoxMetaData);
	f.lineEditWMOCode = named(new QLineEdit(f.groupBoxMetaData), "lineEditWMOCode");
	f.labelSource = newLabel("labelSource", f.groupBoxMetaData);
	f.lineEditSource = named(new QLineEdit(f.groupBoxMetaData), "lineEditSource");
	f.labelComment = newLabel("labelComment", f.groupBoxMetaData);
	f.plainTextEditComment = named(new QPlainTextEdit(f.groupBoxMetaData), "plainTextEditComment");
	f.plainTextEditComment->setMaximumHeight(100);
	f.labelLongitude = newLabel("labelLongitude", f.groupBoxMetaData);
	f.lineEditLongitude = named(new Wendle::ValidatingLineEdit(f.groupBoxMetaData), "lineEditLongitude");
	f.labelLatitude = newLabel("labelLatitude", f.groupBoxMetaData);
	f.lineEditLatitude = named(new Wendle::ValidatingLineEdit(f.groupBoxMetaData), "lineEditLatitude");
	f.labelElevation = newLabel("labelElevation", f.groupBoxMetaData);
	f.lineEditElevation = named(new Wendle::ValidatingLineEdit(f.groupBoxMetaData), "lineEditElevation");
	f.labelTimeZone = newLabel("labelTimeZone", f.groupBoxMetaData);
	f.lineEditTimeZone = named(new Wendle::ValidatingLineEdit(f.groupBoxMetaData), "lineEditTimeZone");
	f.labelDescriptionFile = newLabel("labelDescriptionFile", f.groupBoxMetaData);
	f.widgetDescriptionFile = named(new Wendle::BrowseFilenameWidget(f.groupBoxMetaData), "widgetDescriptionFile");
	f.widgetDescriptionFile->setMaximumHeight(22);
	f.pushButtonWebBrowser = named(new QPushButton(f.groupBoxMetaData), "pushButtonWebBrowser");
	f.labelErrorMessage = newLabel("labelErrorMessage", f.groupBoxMetaData);
	f.labelErrorMessage->setWordWrap(true);
	// This list and the list of labels below run in parallel, one entry for each grid row.
	// Inserting a field shifts the rows, and the row numbers 4, 5 to 8 and 10 to 12 used below
	// have to follow.
	QWidget * const rowWidgets[] = { f.lineEditCity, f.comboBoxCountry, f.lineEditWMOCode, f.lineEditSource,
									 f.plainTextEditComment, f.lineEditLongitude, f.lineEditLatitude, f.lineEditElevation,
									 f.lineEditTimeZone, f.widgetDescriptionFile };
	QLabel * const rowLabels[] = { f.labelCity, f.labelCountry, f.labelWMOCode, f.labelSource, f.labelComment,
								   f.labelLongitude, f.labelLatitude, f.labelElevation, f.labelTimeZone, f.labelDescriptionFile };
	for (int r = 0; r < 10; ++r) {
		// Row 4 is the comment, whose field is several lines high; its label stands at the top
		// instead of the middle.
		grid4->addWidget(rowLabels[r], r, 0, r == 4 ? Qt::AlignTop : Qt::Alignment());
		// The numbers in rows 5 to 8 fill one grid column and leave the third for their unit
		// label. The other fields span both.
		grid4->addWidget(rowWidgets[r], r, 1, 1, r >= 5 && r <= 8 ? 1 : 2);
	}
	// The labels are collected in the order longitude, latitude, elevation, time zone.
	// retranslateUi() assigns the units by that position.
	for (int r = 5; r <= 8; ++r) {
		QLabel * unit = new QLabel(f.groupBoxMetaData);
		unit->setObjectName(QString("labelUnit_%1").arg(r));
		grid4->addWidget(unit, r, 2);
		f.unitLabels.append(unit);
	}
	grid4->addWidget(f.pushButtonWebBrowser, 10, 1, 1, 2);
	grid4->addWidget(f.labelErrorMessage, 11, 0, 1, 3);
	// An empty row below the message takes the spare height, so the fields stay together at the
	// top.
	grid4->setRowStretch(12, 1);
	vl4->addWidget(splitter2, 1);
	QHBoxLayout * hl6 = new QHBoxLayout;
	hl6->setObjectName("horizontalLayout_6");
	f.labelCursorPos = newLabel("labelCursorPos", f.tabMetaData);
	f.comboBoxSaveType = named(new QComboBox(f.tabMetaData), "comboBoxSaveType");
	f.comboBoxSaveType->setMinimumWidth(300);
	// Three empty entries that retranslateUi() names. Their order has to match the values of
	// SaveMode, because on_pushButtonSave_clicked() turns the index straight into the mode.
	for (int i = 0; i < 3; ++i)
		f.comboBoxSaveType->addItem(QString());
	f.pushButtonSave = named(new QPushButton(f.tabMetaData), "pushButtonSave");
	hl6->addWidget(f.labelCursorPos);
	hl6->addStretch(1);
	hl6->addWidget(f.comboBoxSaveType);
	hl6->addWidget(f.pushButtonSave);
	vl4->addLayout(hl6);
	f.tabWidget->addTab(f.tabMetaData, QString());

	// the cursor position belongs to the file view: it is shown in the status bar as well
	f.tabWidget->setCurrentIndex(0);
	// Comes last because it sets texts through the widget pointers and by object name, and both
	// need every widget to exist.
	retranslateUi();

}


// Sets texts and leaves inputs and choices as they are. It can therefore run again at any time, as
// changeEvent() does when the language changes.
void MainWindow::retranslateUi() {
	MainWindowForm & f = *m_ui;
	setWindowTitle(tr("Climora - climate data manager"));
	menuBar()->findChild<QMenu *>("menuFile")->setTitle(tr("File"));
	findChild<QAction *>("actionClose")->setText(tr("Close"));
	// The tabs are addressed by number, in the order in which setupForm() added them.
	f.tabWidget->setTabText(0, tr("Single file"));
	f.tabWidget->setTabText(1, tr("CCD files"));
	f.tabWidget->setTabText(2, tr("Meta data and Save"));
	f.label->setText(tr("Check for single file format"));
	f.label_2->setText(tr("Climate file"));
	// The label later tells what was found out about the chosen file. The prompt is set just while
	// it is empty, so a change of language does not wipe that out.
	if (f.labelFormatType->text().isEmpty())
		f.labelFormatType->setText(tr("Choose a climate file."));
	f.groupBoxFormat->setTitle(tr("Format specification"));
	f.radioButtonColumnBased->setText(tr("Column format"));
	f.radioButton_2->setText(tr("Divider based format"));
	f.label_3->setText(tr("First data row"));
	f.groupBoxColumnFormat->setTitle(tr("Parameter column format"));
	f.label_4->setText(tr("Start column"));
	f.label_5->setText(tr("Column width"));
	f.label_6->setText(tr("Name"));
	f.label_8->setText(tr("Climate type"));
	f.label_9->setText(tr("Unit"));
	f.labelTimeFormat->setText(tr("Time format"));
	f.comboBoxTimeFormat->setToolTip(tr("Form of the date and time texts: dd day, MM month, yyyy year, hh hour, mm minute, "
										"ss second; other characters stand for themselves. A date and a time in two "
										"columns add up to one time point."));
	f.pushButtonAdd->setText(tr("Add"));
	f.pushButtonRemove->setText(tr("Remove"));
	// The titles follow the order of TableColumn; a column added there needs one here.
	f.tableWidgetColumns->setHorizontalHeaderLabels(QStringList() << tr("Start") << tr("Width") << tr("Climate type")
															<< tr("Unit") << tr("Name"));
	f.pushButtonLoadFormat->setText(tr("Load Format"));
	f.pushButtonSaveFormat->setText(tr("Save Format"));
	f.groupBoxDividerFormat->setTitle(tr("Divider"));
	f.label_7->setText(tr("Divider type"));
	f.radioButtonTab->setText(tr("Tabulator"));
	f.radioButtonSpace->setText(tr("Space"));
	f.radioButtonComma->setText(tr("Comma"));
	f.radioButtonSemicolon->setText(tr("Semicolon"));
	f.radioButtonOther->setText(tr("Other"));
	f.pushButtonFinish->setText(tr("Finish"));
	f.label_11->setText(tr("Header"));
	f.groupBoxMetaData->setTitle(tr("Meta data"));
	f.labelCity->setText(tr("City"));
	f.labelCountry->setText(tr("Country"));
	f.labelWMOCode->setText(tr("WMO code"));
	f.labelSource->setText(tr("Source"));
	f.labelComment->setText(tr("Comment"));
	f.labelLongitude->setText(tr("Longitude"));
	f.labelLatitude->setText(tr("Latitude"));
	f.labelElevation->setText(tr("Elevation"));
	f.labelTimeZone->setText(tr("Time zone"));
	f.labelDescriptionFile->setText(tr("Description file"));
	// One unit for each entry of unitLabels, in the order of the rows longitude, latitude,
	// elevation and time zone. A longer unitLabels would read past the end of this array.
	const char * const units[] = { "Deg", "Deg", "m", "h" };
	for (int i = 0; i < f.unitLabels.size(); ++i)
		f.unitLabels[i]->setText(Wendle::displayUnit(QString::fromLatin1(units[i])));
	f.pushButtonWebBrowser->setText(tr("Open web browser"));
	f.comboBoxSaveType->setItemText(0, tr("all possible in c6b, rest to ccd"));
	f.comboBoxSaveType->setItemText(1, tr("only c6b file, rest neglected"));
	f.comboBoxSaveType->setItemText(2, tr("all data to ccd files"));
	f.pushButtonSave->setText(tr("Save"));
	f.tabCCDFiles->findChild<QLabel *>("labelCCDFiles")->setText(
		tr("One-quantity climate files (<name>_<quantity>.ccd) are written by \"Save\" on the page \"Meta data and Save\", "
		   "with the save types \"all possible in c6b, rest to ccd\" and \"all data to ccd files\"."));
}


// New texts come before the widths, since both widths are measured from the texts. A change of
// font alters just the widths.
void MainWindow::changeEvent(QEvent * event) {
	if (event->type() == QEvent::LanguageChange)
		retranslateUi();
	if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
		// The combo box first, then the group around it: the minimum width of the group includes
		// that of the box.
		fitClimateTypeWidth();
		fitFormatWidth();
	}
	QMainWindow::changeEvent(event);
}


void MainWindow::fitClimateTypeWidth() {
	// the combo box keeps the minimum it measured before its entries came: its own size hint
	// follows them (and the font)
	QComboBox * c = m_ui->comboBoxClimateType;
	c->setMinimumWidth(0);
	c->setMinimumWidth(c->sizeHint().width());
}


void MainWindow::fitFormatWidth() {
	QScrollArea * area = m_ui->scrollAreaFormat;
	// The width of the vertical scroll bar is always reserved, even when it is hidden. Otherwise
	// its appearance in a low window would cover the right edge of the settings. With a group of
	// 420 and a bar of 17 pixels the minimum is 437, plus the frame on both sides.
	area->setMinimumWidth(m_ui->groupBoxFormat->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width()
						  + 2 * area->frameWidth());
}


// *** the format page ***

int MainWindow::dividerCode() const {
	// Gives the code of the divider character. 0 means "Other" is chosen but its field is empty;
	// showCursor() then stays at field 0, and no column can be added in the divider format.
	if (m_ui->radioButtonSpace->isChecked())		return ' ';
	if (m_ui->radioButtonComma->isChecked())		return ',';
	if (m_ui->radioButtonSemicolon->isChecked())	return ';';
	if (m_ui->radioButtonOther->isChecked())
		return m_ui->lineEditDivider->text().isEmpty() ? 0 : m_ui->lineEditDivider->text().at(0).unicode();
	return RmzFormatSpecification::DEFAULT_DIVIDER;
}


// Makes a new specification from the widgets at each call, so it shows the present state and the
// caller may change its copy freely.
RmzFormatSpecification MainWindow::formatSpecification() const {
	RmzFormatSpecification spec;
	spec.type = m_ui->radioButtonColumnBased->isChecked() ? RmzFormatSpecification::ColumnFormat
														   : RmzFormatSpecification::DividerFormat;
	spec.firstDataRow = m_ui->spinBoxFirstDataRow->value();
	spec.divider = dividerCode();
	const QTableWidget * t = m_ui->tableWidgetColumns;
	for (int r = 0; r < t->rowCount(); ++r) {
		// The cells are read through their data, never their text, which is translated or
		// formatted for display. No item is tested for null: each row must have come from
		// appendColumn(), which fills every cell.
		const int kind = t->item(r, TC_Quantity)->data(Qt::UserRole).toInt();
		const KOR::Unit unit(t->item(r, TC_Unit)->data(Qt::UserRole).toUInt());
		spec.addColumn(t->item(r, TC_Start)->data(Qt::UserRole).toInt(), t->item(r, TC_Width)->data(Qt::UserRole).toInt(),
					   kind, unit, t->item(r, TC_Unit)->data(UNIT_NAME_ROLE).toString(),
					   t->item(r, TC_Unit)->data(TIME_FORMAT_ROLE).toString());
	}
	return spec;
}


bool MainWindow::checkContainerPossible(QString & message) const {
	return RmzClimateConverter::checkContainerPossible(formatSpecification(), message);
}


void MainWindow::updateFormatSettings() {
	// Everything that needs a readable text is switched off first, so each early return below
	// leaves it off.
	m_ui->groupBoxColumnFormat->setEnabled(false);
	m_ui->groupBoxDividerFormat->setEnabled(false);
	m_ui->pushButtonAdd->setEnabled(false);
	const QString fname = m_ui->widgetClimateFile->filename();
	// False for an empty name, a missing file and a directory. No message box appears, the Save
	// button and its message are just brought up to date.
	if (!QFileInfo(fname).isFile()) {
		updateMetaDataSettings();
		return;
	}
	QFile file(fname);
	if (!file.open(QIODevice::ReadOnly)) {
		QMessageBox::critical(this, tr("Cannot read climate file"), tr("Cannot open file '%1' for reading.").arg(fname));
		updateMetaDataSettings();
		return;
	}
	// A piece from the start is enough to judge the kind of file, so a large binary file is
	// refused without being read whole.
	const QByteArray head = file.read(TEXT_PROBE_BYTES);
	file.close();
	const bool known = RmzClimateFileWriter::isKnownFormat(fname);
	// the container is binary by design: its location is read, there is no text to show
	const bool container = QFileInfo(fname).suffix().compare("c6b", Qt::CaseInsensitive) == 0;
	RmzNumberedEditor * editor = m_ui->plainTextEditClimateFile;
	if (!container && !looksLikeText(head)) {
		// The stored lines and the preview are emptied together, so that no checks run on the
		// lines of a file chosen earlier.
		m_lines.clear();
		editor->clear();
		QMessageBox::critical(this, tr("Cannot read climate file"),
							  tr("The file '%1' is not a text file (it holds bytes that no text holds). Choose a climate "
								 "text file or a file of a known format (EPW, WAC, c6b).").arg(fname));
		updateMetaDataSettings();
		return;
	}
	m_lines = container ? QStringList() : RmzTextParser::readLines(KOR::Path(fname.toStdString()));
	// a bounded preview: the editor lays out every character it holds, and a file of one line of
	// 20 MB would hold the window for minutes; the parser reads the whole file from disk
	bool linesCut = false;
	const int shownLines = qMin(m_lines.size(), MAX_PREVIEW_LINES);
	QStringList preview;
	preview.reserve(shownLines);
	for (int i = 0; i < shownLines; ++i) {
		const QString & l = m_lines[i];
		// A line of 2000 characters is shown whole, one of 2001 is cut to 2000 and gets the
		// ellipsis. m_lines keeps the full line.
		if (l.size() > MAX_PREVIEW_LINE_LENGTH) {
			preview << l.left(MAX_PREVIEW_LINE_LENGTH) + QString::fromUtf8(" \u2026");
			linesCut = true;
		}
		else
			preview << l;
	}
	editor->setPlainText(preview.join('\n'));
	QString formatText = known ? tr("Known format. No further format specification needed.")
							   : tr("Unknown format. Select data and specify format.");
	if (shownLines < m_lines.size())
		formatText += " " + tr("Preview of the first %1 of %2 lines.").arg(shownLines).arg(m_lines.size());
	if (linesCut)
		formatText += " " + tr("Lines longer than %1 characters are shown cut.").arg(MAX_PREVIEW_LINE_LENGTH);
	if (shownLines < m_lines.size() || linesCut)
		formatText += " " + tr("The whole file is read when it is saved.");
	m_ui->labelFormatType->setText(formatText);
	const int n = m_lines.size();
	// Measured on the full lines, not on the cut preview, so a column beyond the shown characters
	// can still be entered by number.
	int longest = 0;
	for (const QString & l : m_lines)
		longest = qMax(longest, l.size());
	// At least one line has to remain as data: a file of 100 lines allows 0 to 99. A larger value
	// left from the file before is reduced to the new maximum by the spin box.
	m_ui->spinBoxFirstDataRow->setMaximum(qMax(0, n - 1));
	// a column may start at any character of the longest line and reach its end
	m_ui->spinBoxStartColumn->setMaximum(qMax(0, longest));
	// The width needs room for 1 even if all lines are empty.
	m_ui->spinBoxColumnWidth->setMaximum(qMax(1, longest));
	// One line alone leaves nothing to describe beside a header, and a container has no lines at
	// all; both keep the settings off.
	m_ui->groupBoxColumnFormat->setEnabled(n > 1);
	m_ui->groupBoxDividerFormat->setEnabled(n > 1);
	m_ui->pushButtonAdd->setEnabled(n > 1);
	// Called directly because the spin box reports changes of its value only. With the same row
	// number as before there would be no signal, and the header would still show the lines of the
	// last file.
	on_spinBoxFirstDataRow_valueChanged(m_ui->spinBoxFirstDataRow->value());
	updateColumnMarks();
	if (known)
		takeLocationFromFile(fname);
	// After the location was taken from the file, because this check and the one for the Save
	// button read the fields it fills.
	updateFormatMessage();
	updateMetaDataSettings();
}


void MainWindow::takeLocationFromFile(const QString & fname) {
	ZELM::ClimateDataLoader header;
	try {
		// The fields are set after the try block, so a file that cannot be read leaves the entries
		// as they were.
		header.readClimateData(KOR::Path(fname.toStdString()), true);
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Cannot read climate file"), QString::fromStdString(ex.what()));
		return;
	}
	// Setting a text by program does not make a line edit report the end of editing. The caller
	// therefore has to run updateMetaDataSettings() afterwards, as updateFormatSettings() does.
	m_ui->lineEditCity->setText(QString::fromStdString(header.m_city));
	m_ui->comboBoxCountry->setCountry(QString::fromStdString(header.m_country));
	m_ui->lineEditWMOCode->setText(QString::fromStdString(header.m_wmoCode));
	m_ui->lineEditSource->setText(QString::fromStdString(header.m_source));
	m_ui->plainTextEditComment->setPlainText(QString::fromStdString(header.m_comment));
	m_ui->lineEditLatitude->setValue(header.m_latitudeInDegree);
	m_ui->lineEditLongitude->setValue(header.m_longitudeInDegree);
	m_ui->lineEditElevation->setValue(header.m_elevation);
	m_ui->lineEditTimeZone->setValue(header.m_timeZone);
}


// Carries the cursor or selection of the preview over to the position text and to the spin boxes
// from which a column is added. Numbers typed there last until the next call.
void MainWindow::showCursor() {
	const QTextCursor c = m_ui->plainTextEditClimateFile->textCursor();
	// Both count from 0, like the start column and the first data row, so the numbers shown can be
	// entered unchanged.
	const int col = c.positionInBlock(), row = c.blockNumber();
	QString text = tr("Col: %1   Row: %2").arg(col).arg(row);
	int start = col, width = 0;
	if (c.hasSelection()) {
		// Two helper cursors turn the ends of the selection, which are positions in the whole
		// document, into line and column without moving the cursor of the editor.
		QTextCursor a(c.document()), b(c.document());
		a.setPosition(c.selectionStart());
		b.setPosition(c.selectionEnd());
		const int c1 = a.positionInBlock(), c2 = b.positionInBlock();
		text = tr("Col: %1   Row: %2  Sel: %3:%4 - %5:%6").arg(col).arg(row).arg(c1).arg(a.blockNumber()).arg(c2).arg(b.blockNumber());
		// Only the columns count, not the lines: a selection from column 5 to 12 gives start 5 and
		// width 7. Over several lines, from column 20 down to column 8, it gives start 8 and width
		// 12.
		start = qMin(c1, c2);
		width = qAbs(c2 - c1);
	}
	m_ui->labelCursorPos->setText(text);
	// the editor lies on the first page, the label on the last: the status bar shows it beside the editor
	if (m_ui->tabWidget->currentWidget() == m_ui->tabSingleFile)
		statusBar()->showMessage(text);
	if (!m_ui->radioButtonColumnBased->isChecked()) {
		// divider format: the field under the cursor
		const int divider = dividerCode();
		const QString line = c.block().text();
		// The start is now the number of a field, not of a character. Without a divider the line
		// cannot be split, so field 0 is taken.
		start = divider == 0 ? 0 : RmzTextParser::fieldAtPosition(line, c.hasSelection() ? start : col, divider);
		width = 1;
	}
	// The spin boxes cut the values to the ranges set for the file, so a start or width beyond the
	// longest line cannot come from here.
	m_ui->spinBoxStartColumn->setValue(start);
	m_ui->spinBoxColumnWidth->setValue(width);
}


void MainWindow::on_actionClose_triggered() {
	close();
}


// Runs by signal and by direct call from updateFormatSettings(), and depends on m_lines being that
// of the shown file.
void MainWindow::on_spinBoxFirstDataRow_valueChanged(int value) {
	m_ui->plainTextEditClimateFile->setHeaderRows(0, value, QColor(RmzNumberedEditor::HEADER_COLOUR));
	m_ui->plainTextEditHeader->setPlainText(QStringList(m_lines.mid(0, value)).join('\n'));
	updateColumnMarks();
	// the data begin at another line
	updateFormatMessage();
}


void MainWindow::on_comboBoxClimateType_currentIndexChanged(int index) {
	const int kind = m_ui->comboBoxClimateType->itemData(index).toInt();
	const RmzClimateDescription desc(kind);
	// Stays empty for a kind that is neither time nor known; the unit box is then emptied and
	// switched off.
	QStringList units;
	if (kind == ClimateKind::Time)
		units = RmzFormatSpecification::timeUnitNames();
	else if (RmzClimateDescription::isKnownKind(kind)) {
		std::vector<KOR::Unit> list;
		if (KOR::UnitList::convertibleUnits(list, desc.unit, false))
			for (const KOR::Unit & u : list)
				units << QString::fromStdString(u.name());
	}
	m_ui->comboBoxUnit->clear();
	// the unit as a reader expects it ("°C"); the unit name the format file holds ("C") behind it
	for (const QString & u : units)
		m_ui->comboBoxUnit->addItem(Wendle::displayUnit(u), u);
	m_ui->comboBoxUnit->setEnabled(!units.isEmpty());
	// The unit of the climate type itself is preselected when it is in the list, else the first
	// entry.
	const int def = units.indexOf(QString::fromStdString(desc.unit.name()));
	m_ui->comboBoxUnit->setCurrentIndex(def >= 0 ? def : 0);
	// The box reports a new index but not a new kind behind the same index, so the time format
	// field is brought up to date here in any case.
	updateTimeFormatField();
}


void MainWindow::markLine(int line) {
	RmzNumberedEditor * editor = m_ui->plainTextEditClimateFile;
	const QTextBlock block = editor->document()->findBlockByNumber(line - 1);
	if (!block.isValid())
		return;		// beyond the preview
	m_ui->tabWidget->setCurrentWidget(m_ui->tabSingleFile);
	QTextCursor cursor(block);
	// Selects from the start to the end of the line. Setting this cursor also reaches
	// showCursor(), so in the column format the spin boxes take start 0 and the length of the
	// shown line.
	cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
	editor->setTextCursor(cursor);
	editor->centerCursor();
}


void MainWindow::updateTimeFormatField() {
	// Compares the data of the entries, as their texts are translated or shown in display form.
	// The result is also false while the unit box is empty.
	const bool text = m_ui->comboBoxClimateType->currentData().toInt() == ClimateKind::Time &&
					  m_ui->comboBoxUnit->currentData().toString() == TEXT_TIME_UNIT;
	m_ui->labelTimeFormat->setVisible(text);
	m_ui->comboBoxTimeFormat->setVisible(text);
}


// The counterpart of formatSpecification(): what is stored here under each role is read back
// there. A new property of a column has to be added in both.
void MainWindow::appendColumn(const RmzColumnSpecification & column, const QString & columnName) {
	const RmzClimateDescription desc(column.kind);
	QTableWidget * t = m_ui->tableWidgetColumns;
	// Taken before the insertion, the number of rows is the index of the new last row. The columns
	// keep the order in which they were added.
	const int r = t->rowCount();
	t->insertRow(r);
	t->setItem(r, TC_Start, item(QString::number(column.start), column.start));
	t->setItem(r, TC_Width, item(QString::number(column.width), column.width));
	t->setItem(r, TC_Quantity, item(desc.name, column.kind));
	// A time column read by a format shows it behind the unit, for example "Format dd.MM.yyyy";
	// other columns show the display form of their unit.
	const QString unitText = column.timeFormat.isEmpty() ? Wendle::displayUnit(column.unitName)
														 : column.unitName + " " + column.timeFormat;
	QTableWidgetItem * unit = item(unitText, column.unit.id());
	unit->setData(UNIT_NAME_ROLE, column.unitName);
	unit->setData(TIME_FORMAT_ROLE, column.timeFormat);
	t->setItem(r, TC_Unit, unit);
	// The name lives in the table alone: it does not enter the specification, and columns from a
	// loaded format get an empty one.
	t->setItem(r, TC_Name, item(columnName));
	t->resizeColumnsToContents();
}


void MainWindow::updateColumnMarks() {
	RmzNumberedEditor * editor = m_ui->plainTextEditClimateFile;
	// The marks are drawn anew each time, so those of removed columns or of the column format do
	// not stay.
	editor->clearColumnMarks();
	// in the divider format the fields lie at other characters in every line: no marks
	if (!m_ui->radioButtonColumnBased->isChecked())
		return;
	const RmzFormatSpecification spec = formatSpecification();
	for (const RmzColumnSpecification & c : spec.columns)
		if (c.width > 0)
			editor->addColumnMark(spec.firstDataRow, c.start, c.width, RmzClimateDescription(c.kind).colour);
}


void MainWindow::updateFormatMessage() {
	// "possible" only when Save gets as far as the location: the same checks on the same lines
	QString reason;
	// A file of a known format is judged by itself; for others the described columns come first,
	// then the data lines. An empty reason at the end means that nothing objected.
	const QString fname = m_ui->widgetClimateFile->filename();
	try {
		if (RmzClimateFileWriter::isKnownFormat(fname))
			RmzClimateFileWriter::checkKnownFormat(fname);
		else if (checkContainerPossible(reason))
			RmzClimateFileWriter::checkData(formatSpecification(), m_lines, location(), RmzClimateFileWriter::OnlyC6b);
	}
	catch (std::exception & ex) {	// KOR::Exception included
		// The label gives the reason within one sentence, so the lines of a nested error are
		// joined by spaces.
		reason = messageText(ex).replace('\n', ' ');
	}
	if (reason.isEmpty())
		m_ui->labelFormatMessage->setText(tr("c6b file possible"));
	else
		m_ui->labelFormatMessage->setText(tr("No c6b file possible: '%1'").arg(reason));
}


void MainWindow::on_pushButtonAdd_clicked() {
	const int kind = m_ui->comboBoxClimateType->currentData().toInt();
	const bool columnFormat = m_ui->radioButtonColumnBased->isChecked();
	const int start = m_ui->spinBoxStartColumn->value();
	// In the divider format a column is one whole field, so its width is 1 whatever the disabled
	// spin box shows.
	const int width = columnFormat ? m_ui->spinBoxColumnWidth->value() : 1;
	const QString unitName = m_ui->comboBoxUnit->currentData().toString();
	// The format box keeps its text while hidden. It is taken over for a time column given as text
	// only, so that no other column gets a time format.
	const QString timeFormat = kind == ClimateKind::Time && unitName == TEXT_TIME_UNIT
							   ? m_ui->comboBoxTimeFormat->currentText().trimmed() : QString();
	// Holds the columns already in the table, so the new one is checked together with them.
	RmzFormatSpecification spec = formatSpecification();
	KOR::Unit unit;
	// Also fills in unit, which addColumn() needs below. The tests that follow run only while
	// there is no reason yet, so the user sees the first objection.
	QString reason = spec.checkColumn(start, width, kind, unitName, unit);
	if (reason.isEmpty() && kind == ClimateKind::Time && unitName == TEXT_TIME_UNIT && timeFormat.isEmpty())
		reason = tr("Choose or enter the time format of the column, e.g. dd.MM.yyyy hh:mm.");
	if (reason.isEmpty())
		reason = RmzFormatSpecification::checkTimeFormat(timeFormat);
	if (reason.isEmpty() && !columnFormat && dividerCode() == 0)
		reason = tr("Enter the divider character beside \"Other\".");
	if (!reason.isEmpty()) {
		QMessageBox::critical(this, tr("Cannot add column"), reason);
		return;
	}
	// spec is a local copy; the column becomes lasting when appendColumn() writes it to the table.
	spec.addColumn(start, width, kind, unit, unitName, timeFormat);
	appendColumn(spec.columns.last(), m_ui->lineEditColumnName->text());
	updateColumnMarks();
	updateFormatMessage();
	updateMetaDataSettings();
}


void MainWindow::on_radioButtonColumnBased_toggled(bool checked) {
	// both settings stay visible: the columns are described in the table in both formats
	m_ui->groupBoxColumnFormat->setVisible(true);
	m_ui->groupBoxDividerFormat->setVisible(!checked);
	// Showing or hiding the divider group changes the width the settings need.
	fitFormatWidth();
	// The width has no meaning for fields between dividers.
	m_ui->label_5->setEnabled(checked);
	m_ui->spinBoxColumnWidth->setEnabled(checked);
	updateColumnMarks();
	// The start column changes its meaning between character and field number, so it is worked out
	// again from the cursor.
	showCursor();
	updateFormatMessage();
}


void MainWindow::onSelectionChanged() {
	m_ui->pushButtonRemove->setEnabled(!m_ui->tableWidgetColumns->selectionModel()->selectedRows().isEmpty());
}


void MainWindow::on_pushButtonRemove_clicked() {
	const QModelIndexList rows = m_ui->tableWidgetColumns->selectionModel()->selectedRows();
	if (rows.isEmpty())
		return;
	// Removing the row removes the column, as the table is its only store. The marks, the c6b
	// message and the Save button are derived from it and follow.
	m_ui->tableWidgetColumns->removeRow(rows.first().row());
	updateColumnMarks();
	updateFormatMessage();
	updateMetaDataSettings();
}


void MainWindow::on_pushButtonLoadFormat_clicked() {
	const QString fname = QFileDialog::getOpenFileName(this, tr("Format specification file"), QString(), tr("*.txt"),
													   nullptr, QFileDialog::DontUseNativeDialog);
	if (fname.isEmpty())
		return;
	// The file is read into a separate object, so a failed load leaves the present columns
	// untouched.
	RmzFormatSpecification spec;
	const QString error = spec.load(fname);
	if (!error.isEmpty()) {
		QMessageBox::critical(this, tr("Cannot load format file"), error);
		return;
	}
	// Emptied before the format is switched, because switching redraws the marks and checks the
	// data. The old columns would otherwise be read in the new format for a moment.
	m_ui->tableWidgetColumns->setRowCount(0);
	const bool columnFormat = spec.type == RmzFormatSpecification::ColumnFormat;
	m_ui->radioButtonColumnBased->setChecked(columnFormat);
	// A checked button of an exclusive pair cannot be unchecked directly. For a divider format the
	// line above has no effect, and checking this one makes the switch.
	m_ui->radioButton_2->setChecked(!columnFormat);
	if (!columnFormat) {
		switch (spec.divider) {
			case '\t':	m_ui->radioButtonTab->setChecked(true); break;
			case ' ':	m_ui->radioButtonSpace->setChecked(true); break;
			case ',':	m_ui->radioButtonComma->setChecked(true); break;
			case ';':	m_ui->radioButtonSemicolon->setChecked(true); break;
			default:
				m_ui->radioButtonOther->setChecked(true);
				// Any divider without a button of its own goes to "Other" with its character in
				// the field, where dividerCode() finds it again.
				m_ui->lineEditDivider->setText(QString(QChar(spec.divider)));
		}
	}
	// A format may be loaded before its file, when the maximum is still 0; a first data row of 8
	// would then silently become 0. The next file sets the maximum to fit its lines.
	if (spec.firstDataRow > m_ui->spinBoxFirstDataRow->maximum())
		m_ui->spinBoxFirstDataRow->setMaximum(spec.firstDataRow);
	m_ui->spinBoxFirstDataRow->setValue(spec.firstDataRow);
	for (const RmzColumnSpecification & c : spec.columns)
		appendColumn(c, QString());
	// Setting the row above may have refreshed marks and message already, but before the columns
	// were in the table.
	updateColumnMarks();
	updateFormatMessage();
	updateMetaDataSettings();
}


void MainWindow::on_pushButtonSaveFormat_clicked() {
	const RmzFormatSpecification spec = formatSpecification();
	// Tested before the file dialog opens, so that nobody picks a name for a format that cannot be
	// written.
	if (!spec.isValid()) {
		QMessageBox::critical(this, tr("Cannot save format file"), tr("No climate formats defined"));
		return;
	}
	const QString fname = QFileDialog::getSaveFileName(this, tr("Format specification file"), QString(), tr("*.txt"),
													   nullptr, QFileDialog::DontUseNativeDialog);
	if (fname.isEmpty())
		return;
	// The result is the text of the error, empty when the file was written.
	const QString error = spec.save(fname);
	if (!error.isEmpty())
		QMessageBox::critical(this, tr("Cannot save format file"), error);
}


void MainWindow::on_pushButtonFinish_clicked() {
	m_ui->tabWidget->setCurrentWidget(m_ui->tabMetaData);
	updateMetaDataSettings();
}


// *** meta data and save ***

RmzLocation MainWindow::location() const {
	// Collects the fields as they stand, without a check. updateFormatMessage() calls it while
	// entries may still be missing; for saving, saveBlocker() has to find them complete first.
	RmzLocation l;
	l.city = m_ui->lineEditCity->text();
	l.country = m_ui->comboBoxCountry->countryName();
	l.wmoCode = m_ui->lineEditWMOCode->text();
	l.source = m_ui->lineEditSource->text();
	l.comment = m_ui->plainTextEditComment->toPlainText();
	l.latitude = m_ui->lineEditLatitude->value();
	l.longitude = m_ui->lineEditLongitude->value();
	l.elevation = m_ui->lineEditElevation->value();
	l.timeZone = m_ui->lineEditTimeZone->value();
	return l;
}


// Names the first thing that is missing, in the order in which a user fills the pages, or gives an
// empty text when saving may start. Later gaps appear once the earlier ones are closed.
QString MainWindow::saveBlocker() const {
	if (m_ui->plainTextEditClimateFile->document()->isEmpty())
		return tr("Choose a climate file on the page \"Single file\".");
	// A file of a known format brings its own layout and needs no described columns.
	if (!RmzClimateFileWriter::isKnownFormat(m_ui->widgetClimateFile->filename()) && !formatSpecification().isValid())
		return tr("Describe the columns of the climate file on the page \"Single file\".");
	if (m_ui->lineEditCity->text().trimmed().isEmpty())
		return tr("Enter the city.");
	if (m_ui->comboBoxCountry->countryName().isEmpty())
		return tr("Choose the country.");
	// QT_TR_NOOP marks the texts for the translation tools but leaves them as they are; tr()
	// translates the one needed when it is returned.
	const std::pair<Wendle::ValidatingLineEdit *, const char *> numbers[] = {
		{ m_ui->lineEditLongitude, QT_TR_NOOP("Enter the longitude (-180° to 180°).") },
		{ m_ui->lineEditLatitude, QT_TR_NOOP("Enter the latitude (-90° to 90°).") },
		{ m_ui->lineEditElevation, QT_TR_NOOP("Enter the elevation (-500 to 9000 m).") },
		{ m_ui->lineEditTimeZone, QT_TR_NOOP("Enter the time zone (-12 to 14 h).") }
	};
	for (const auto & n : numbers)
		if (!n.first->isValid())
			return tr(n.second);
	return QString();
}


// Button and message come from the same text, so a disabled Save button comes with its reason.
// Code that changes the file, the columns or a required field has to call this.
void MainWindow::updateMetaDataSettings() {
	const QString blocker = saveBlocker();
	m_ui->pushButtonSave->setEnabled(blocker.isEmpty());
	m_ui->labelErrorMessage->setText(blocker);
}


// Works in stages: the data are prepared and checked, then the targets are chosen and replacement
// is confirmed, and writing comes last. Each way out before that leaves the disk as it was.
void MainWindow::on_pushButtonSave_clicked() {
	namespace Writer = RmzClimateFileWriter;
	const QString input = m_ui->widgetClimateFile->filename();
	// The index of the entry is the mode; the entries of comboBoxSaveType must keep the order of
	// the enum.
	const Writer::SaveMode mode = static_cast<Writer::SaveMode>(m_ui->comboBoxSaveType->currentIndex());
	Writer::SavePlan plan;
	try {
		if (Writer::isKnownFormat(input))
			plan = Writer::prepareKnownFormat(input, location(), mode);
		else
			plan = Writer::prepare(formatSpecification(), input, location(), mode);
	}
	catch (std::exception & ex) {	// KOR::Exception included
		// Errors in the data or the location show up here, before the user is asked for a file
		// name.
		QMessageBox::critical(this, tr("Cannot save climate file"), messageText(ex));
		return;
	}

	const QFileInfo info(input);
	// The name of the input in its own folder. Only the last suffix is replaced:
	// "station.2015.txt" suggests "station.2015.c6b".
	const QString suggestion = info.absolutePath() + "/" + info.completeBaseName() + ".c6b";
	const QString caption = mode == Writer::AllToCCD ? tr("Base name of the climate data files (<name>_<quantity>.ccd)")
													 : tr("Climate container file");
	// The dialog's own question about replacing is off, because the files written can differ from
	// the chosen name and be several. The question below asks for all of them at once.
	const QString chosen = QFileDialog::getSaveFileName(this, caption, suggestion, tr("Climate container (*.c6b)"), nullptr,
														QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
	if (chosen.isEmpty())
		return;
	Writer::chooseTargets(plan, mode, chosen);
	// The chosen save type may leave nothing to write; the notes of the plan are shown with the
	// message.
	if (plan.targets.isEmpty()) {
		QMessageBox::critical(this, tr("Cannot save climate file"), tr("No file to write.") + "\n" + plan.notes.join('\n'));
		return;
	}
	// Asks about the real target paths, not about the name chosen in the dialog.
	QStringList existing;
	for (const Writer::Target & t : plan.targets)
		if (QFileInfo::exists(t.path))
			existing << t.path;
	if (!existing.isEmpty() &&
		QMessageBox::question(this, tr("Replace files"), tr("These files exist already and will be replaced:\n%1\n\nReplace them?")
							  .arg(existing.join('\n'))) != QMessageBox::Yes)
		return;
	QStringList written;
	try {
		written = Writer::write(plan, input);
	}
	catch (std::exception & ex) {	// KOR::Exception included
		// a value the solver would refuse: its line is shown marked, where it can be mended
		const Writer::Implausible bad = Writer::firstImplausible(plan, input);
		// The editor shows the input file, so a line of another file must not be marked in it. The
		// marking comes before the message box, which holds the window until it is closed.
		if (bad.found && bad.line > 0 && bad.file == input)
			markLine(bad.line);
		QMessageBox::critical(this, tr("Cannot save climate file"), messageText(ex));
		return;
	}
	// Success is reported together with what was left out, so that data missing from the files do
	// not go unnoticed.
	QString text = tr("Files written:\n%1").arg(written.join('\n'));
	if (!plan.notes.isEmpty())
		text += "\n\n" + tr("Not written:\n%1").arg(plan.notes.join('\n'));
	if (!plan.parsed.notes.isEmpty())
		text += "\n\n" + tr("Notes:\n%1").arg(plan.parsed.notes.join('\n'));
	QMessageBox::information(this, tr("Climate files written"), text);
}
