/*	The material edit widget: form, identification transfer, flags, base parameter table. */
#include "VlrMaterialEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MultiLanguageString.h>

#include <MM_KeywordList.h>
#include <MM_MaterialCheck.h>

#include <VALLORN_EditorChecks.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_LanguageStringEditWidget1.h>
#include <Wendle_Locale.h>
#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrDateFromString.h"
#include "VlrMaterialCategoryText.h"
#include "VlrMaterialChartTableWidget.h"
#include "VlrMaterialErrorOrWarningDialog.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"

namespace {

/*! Item roles of a value cell. */
const int ROLE_INDEX = Qt::UserRole;
// Index, group and removability travel with the value cell. Rows of unset parameters can be
// hidden, so a row number does not tell which parameter it shows; the delegate relies on these
// roles instead.
const int ROLE_GROUP = Qt::UserRole + 1;
const int ROLE_REMOVABLE = Qt::UserRole + 2;

/*! The date an edit shows for a material without date. */
const QDate NO_DATE(2000, 1, 1);

/*! Flag boxes in bit order: caption and object name. */
const char * const FLAG_CAPTIONS[9] = {
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Air"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Air tight"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Vapour tight"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Water tight"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Wood"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Wood based"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Foil"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Liquid"),
	QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Liquid transport requires gravity")
};
// The position is the bit number, as in FLAG_CAPTIONS and m_flagBoxes. Reordering these arrays
// would change the meaning of stored flags; the order on screen has its own table.
const char * const FLAG_NAMES[9] = {
	"checkBoxAir", "checkBoxAirTight", "checkBoxVaporTight", "checkBoxWaterTight", "checkBoxWood",
	"checkBoxWoodBased", "checkBoxFoil", "checkBoxLiquid", "checkBoxLiquidTransportRequiresGravity"
};
/*! Order on screen, top to bottom, as bits. */
const int FLAG_SCREEN_ORDER[9] = { 3, 2, 0, 1, 4, 5, 6, 7, 8 };
/*! Bits whose box refreshes the table at once. */
bool refreshesAtOnce(int bit) { return bit != 4 && bit != 5 && bit != 6; }

// Bit numbers for use with flagBox, not masks. FB_WaterTight is 3, and its mask in m_flags is 1 <<
// 3 = 8.
enum FlagBit { FB_Air, FB_AirTight, FB_VaporTight, FB_WaterTight, FB_Wood, FB_WoodBased, FB_Foil };

/*! Rows of the table: storage 0 to 6 without 5, transport 0 to 6 and 21, mechanical 0 to 6. */
const std::vector<int> & shownIndices(int group) {
	static const std::vector<int> STORAGE{ 0, 1, 2, 3, 4, 6 };
	static const std::vector<int> TRANSPORT{ 0, 1, 2, 3, 4, 5, 6, 21 };
	static const std::vector<int> MECHANICAL{ 0, 1, 2, 3, 4, 5, 6 };
	return group == VBPG_Storage ? STORAGE : (group == VBPG_Transport ? TRANSPORT : MECHANICAL);
}

// Category names under which the keyword list keeps description and unit of the parameters.
const char * groupCategory(int group) {
	return group == VBPG_Storage ? "Material::ParaStorage"
								 : (group == VBPG_Transport ? "Material::ParaTransport" : "Material::ParaMechanical");
}

// Returns a reference into the material, without checking the index. An empty m_name in the result
// means that the parameter is not set; table, removal rule and delegate all go by that and not by
// the value.
const KOR::Parameter & parameterOf(const MM::Material & m, int group, int index) {
	return group == VBPG_Storage ? m.m_paraStorage[index]
								 : (group == VBPG_Transport ? m.m_paraTransport[index] : m.m_paraMechanical[index]);
}

/*! Label prefix of a row: Greek letter (if any) and text. */
QString rowPrefix(int group, int index) {
	if (group == VBPG_Storage) {
		switch (index) {
			case MM::Material::MP_RHO:			return QString::fromUtf8("ρ - ");
			case MM::Material::MP_CE:			return "cp - ";
			case MM::Material::MP_THETA_POR:	return QString::fromUtf8("Θpor - ");
			case MM::Material::MP_THETA_EFF:	return QString::fromUtf8("Θeff - ");
			case MM::Material::MP_THETA_CAP:	return QString::fromUtf8("Θcap - ");
			case MM::Material::MP_THETA_80:		return QString::fromUtf8("Θ80 - ");
			default:							return QString();
		}
	}
	if (group == VBPG_Transport) {
		switch (index) {
			case MM::Material::MP_LAMBDA:		return QString::fromUtf8("λdry - ");
			case MM::Material::MP_AW:			return "Aw - ";
			case MM::Material::MP_MEW:			return QString::fromUtf8("μ - ");
			case MM::Material::MP_SD:			return "sd - ";
			case MM::Material::MP_KLEFF:		return "Kleff - ";
			case MM::Material::MP_DLEFF:		return "Dleff - ";
			case MM::Material::MP_KG:			return "Kg - ";
			case MM::Material::MP_LAMBDA_DESIGN: return QString::fromUtf8("λdesign - ");
			default:							return QString();
		}
	}
	// Mechanical parameters have no symbol and show their description only.
	return QString();
}

// Translates text marked with QT_TRANSLATE_NOOP above, in the same context, from code outside the
// class as well.
QString tr_(const char * text) {
	return QCoreApplication::translate("VlrMaterialEditWidget", text);
}

} // namespace


// A date edit cannot be empty, so text that is no valid date shows as NO_DATE. updateInputs notes
// this in m_dateUnset, which keeps storeInputs from writing the substitute into the material.
QDate materialEditDate(const std::string & text) {
	const QDate d = dateFromString(text);
	return d.isValid() ? d : NO_DATE;
}


// Returns a copy in which only the text of this language is replaced, trimmed at both ends. Texts
// in other languages stay as they are.
KOR::MultiLanguageString multiLanguageStringFromTextEdit(const KOR::MultiLanguageString & text,
	const QPlainTextEdit * edit, const std::string & languageId)
{
	KOR::MultiLanguageString s(text);
	s.setString(edit->toPlainText().trimmed().toStdString(), languageId);
	return s;
}


// Shows the English text if the wanted language has none. An edit can therefore show text that
// does not belong to its language, which storeInputs has to take into account.
void setTextEditFromMultiLanguageString(QPlainTextEdit * edit, const KOR::MultiLanguageString & text,
	const std::string & languageId)
{
	edit->setPlainText(QString::fromStdString(text.string(languageId, "en")));
}


// A value that is not in the box leaves the current entry alone, unlike selectComboItemByData,
// which clears it. Callers that want no entry in this case must clear the box first, as
// updateInputs does.
void selectComboBoxItemByData(QComboBox * combo, int value) {
	const int i = combo->findData(value, Qt::UserRole, Qt::MatchExactly);
	if (i >= 0)
		combo->setCurrentIndex(i);
}


// Builds the form from top to bottom, connects it, then adds the extended identification and
// function pages and ends with English as the starting language. The widget shows no material yet;
// setMaterial fills it.
VlrMaterialEditWidget::VlrMaterialEditWidget(QWidget * parent) :
	QWidget(parent),
	m_scaling(m_material, *this)
{
	setWindowTitle(tr("Form"));
	QVBoxLayout * mainLayout = new QVBoxLayout(this);
	mainLayout->setContentsMargins(0, 0, 0, 0);
	QSplitter * splitter = new QSplitter(Qt::Vertical, this);
	splitter->setObjectName("splitter");
	mainLayout->addWidget(splitter);

	// top: core properties beside the flags
	QWidget * top = new QWidget(splitter);
	QHBoxLayout * topLayout = new QHBoxLayout(top);
	topLayout->setContentsMargins(0, 0, 0, 0);
	QGroupBox * core = new QGroupBox(tr("Material core properties"), top);
	QGridLayout * coreLayout = new QGridLayout(core);
	m_name = new Wendle::LanguageStringEditWidget1(core);
	m_name->setObjectName("widgetMaterialName");
	m_category = new QComboBox(core);
	m_category->setObjectName("comboBoxCategoryFirst");
	m_capabilities = new QLabel("...", core);
	m_capabilities->setObjectName("labelCapabilityPixmap");
	m_table = new QTableWidget(core);
	m_table->setObjectName("tableWidgetBasicProperties");
	m_showAll = new QCheckBox(tr("Show all parameters"), core);
	m_showAll->setObjectName("checkBoxShowAllBasicParameter");
	m_check = new QPushButton(tr("Check"), core);
	m_check->setObjectName("pushButtonCheck");
	coreLayout->addWidget(new QLabel(tr("Name:"), core), 0, 0);
	coreLayout->addWidget(m_name, 0, 1, 1, 2);
	coreLayout->addWidget(new QLabel(tr("Category:"), core), 1, 0);
	coreLayout->addWidget(m_category, 1, 1, 1, 2);
	coreLayout->addWidget(m_table, 2, 0, 1, 3);
	coreLayout->addWidget(m_showAll, 3, 0, 1, 2);
	coreLayout->addWidget(m_check, 3, 2);
	coreLayout->addWidget(new QLabel(tr("Capabilities:"), core), 4, 0);
	coreLayout->addWidget(m_capabilities, 4, 1, 1, 2);
	m_capabilities->setMinimumSize(132, 16);
	m_capabilities->setMaximumHeight(16);
	topLayout->addWidget(core, 1);

	QGroupBox * flags = new QGroupBox(tr("Flags"), top);
	QVBoxLayout * flagLayout = new QVBoxLayout(flags);
	// The boxes are created by bit number, so that m_flagBoxes[bit] is the box of that bit
	// wherever it stands on screen.
	for (int bit = 0; bit < 9; ++bit) {
		m_flagBoxes[bit] = new QCheckBox(tr_(FLAG_CAPTIONS[bit]), flags);
		m_flagBoxes[bit]->setObjectName(FLAG_NAMES[bit]);
	}
	// Only the layout follows the screen order: water tight (bit 3) comes first, then vapour tight
	// (2), air (0) and air tight (1).
	for (int bit : FLAG_SCREEN_ORDER)
		flagLayout->addWidget(m_flagBoxes[bit]);
	flagLayout->addStretch(1);
	m_flagBoxes[8]->setToolTip(tr("Liquid water transport is only used when gravity is enabled and transport in y-direction is possible."));
	topLayout->addWidget(flags);

	// bottom: identification
	m_tabWidget = new QTabWidget(splitter);
	m_tabWidget->setObjectName("tabWidget");
	QWidget * ident = new QWidget(m_tabWidget);
	QHBoxLayout * identLayout = new QHBoxLayout(ident);
	QGroupBox * descriptions = new QGroupBox(tr("Descriptions"), ident);
	QGridLayout * descLayout = new QGridLayout(descriptions);
	m_producer = new Wendle::LanguageStringEditWidget1(descriptions);
	m_productID = new Wendle::LanguageStringEditWidget1(descriptions);
	m_source = new Wendle::LanguageStringEditWidget1(descriptions);
	descLayout->addWidget(new QLabel(tr("Producer:"), descriptions), 0, 0);
	descLayout->addWidget(m_producer, 0, 1);
	descLayout->addWidget(new QLabel(tr("ProductID:"), descriptions), 1, 0);
	descLayout->addWidget(m_productID, 1, 1);
	descLayout->addWidget(new QLabel(tr("Source:"), descriptions), 2, 0);
	descLayout->addWidget(m_source, 2, 1);
	descLayout->addWidget(new QLabel(tr("Comments"), descriptions), 3, 0, Qt::AlignTop);
	m_commentTabs = new QTabWidget(descriptions);
	m_commentTabs->setObjectName("tabWidgetComment");
	const char * const COMMENT_TABS[3] = { "tabCurrent", "tabEnglish", "tab3rdLanguage" };
	const char * const COMMENT_TITLES[3] = { "Tab 1", "en", "Seite" };
	// The index means current language, English and third language, in the same order as the
	// language arrays in storeInputs and updateInputs. setLanguage sets the titles of the first
	// and last tab.
	for (int i = 0; i < 3; ++i) {
		QWidget * tab = new QWidget(m_commentTabs);
		tab->setObjectName(COMMENT_TABS[i]);
		QVBoxLayout * l = new QVBoxLayout(tab);
		l->setContentsMargins(2, 2, 2, 2);
		m_comments[i] = new QPlainTextEdit(tab);
		l->addWidget(m_comments[i]);
		m_commentTabs->addTab(tab, COMMENT_TITLES[i]);
	}
	descLayout->addWidget(m_commentTabs, 3, 1);
	identLayout->addWidget(descriptions, 1);
	QGroupBox * dates = new QGroupBox(tr("Dates"), ident);
	QFormLayout * dateLayout = new QFormLayout(dates);
	const char * const DATE_CAPTIONS[3] = {
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Date:"),
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Production date:"),
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sampling date:")
	};
	// Date, production date and sampling date; storeInputs and updateInputs rely on this order.
	for (int i = 0; i < 3; ++i) {
		m_dates[i] = new QDateEdit(dates);
		m_dates[i]->setCalendarPopup(true);
		m_dates[i]->setDate(NO_DATE);
		dateLayout->addRow(tr_(DATE_CAPTIONS[i]), m_dates[i]);
	}
	m_dates[0]->setObjectName("dateEditDate");
	m_dates[1]->setObjectName("dateEditProductionDate");
	m_dates[2]->setObjectName("dateEditSamplingDate");
	identLayout->addWidget(dates);
	m_tabWidget->addTab(ident, tr("Identification"));
	// the parameter table shows about ten rows; the rest goes to the pages below, whose
	// function charts need the height for their axis titles
	splitter->setStretchFactor(0, 2);
	splitter->setStretchFactor(1, 3);
	splitter->setSizes({ 420, 580 });

	// Wood, wood based and foil (bits 4 to 6) are not connected; their state is picked up by the
	// next call of flagsFromCheckBoxes. The signal is clicked and not toggled, because setting the
	// boxes from a material in updateInputs emits no clicked and so does not start a refresh for
	// each box.
	for (int bit = 0; bit < 9; ++bit)
		if (refreshesAtOnce(bit))
			connect(m_flagBoxes[bit], &QCheckBox::clicked, this, &VlrMaterialEditWidget::onCheckBoxFlagsClicked);
	connect(m_showAll, &QCheckBox::toggled, this, &VlrMaterialEditWidget::onShowAllToggled);
	connect(m_check, &QPushButton::clicked, this, &VlrMaterialEditWidget::onCheckClicked);
	connect(m_table, &QTableWidget::itemChanged, this, &VlrMaterialEditWidget::onBasicPropertiesItemChanged);

	m_name->m_caption = tr("Material name");
	m_source->m_caption = tr("Material data source");
	m_producer->m_caption = tr("Material producer");
	m_productID->m_caption = tr("Material product ID");

	adjustTableRowHeight(m_table, true);
	m_table->setMinimumHeight(8 * m_table->verticalHeader()->defaultSectionSize());

	// categories 1 to 13 of the material model, named as the database list names them (one
	// name for one category); no entry current means category 0
	for (int id = MM::MaterialCategory::COATING; id < MM::MaterialCategory::NUM_CATEGORIES; ++id)
		m_category->addItem(materialCategoryDescription(id), id);
	// The combo box made the first added category current by itself, which would give a material
	// without category the first one.
	m_category->setCurrentIndex(-1);

	m_table->verticalHeader()->hide();
	// The delegate turns edits in the value column into calls of setBasicParameter. It belongs to
	// the table and so does not outlive this widget.
	m_table->setItemDelegate(new BasicPropertiesTableItemDelegate(m_table, this));
	m_table->setSelectionMode(QAbstractItemView::NoSelection);
	setupExtendedIdentificationPage();
	setupFunctionTabs();
	// Has to come after the pages are built, since it sets up their language fields. Without
	// settings, notice() shows plain message boxes.
	setLanguage("en", nullptr);
}


// The editors got a pointer to m_material, but as child widgets they are deleted by the QWidget
// base, after the members of this class are gone. They have to let go of the material before that.
VlrMaterialEditWidget::~VlrMaterialEditWidget() {
	for (VlrMaterialChartTableWidget * e : m_functionEditors)
		if (e != nullptr)
			e->releaseMaterial();
}


// Adapts language fields, comment tabs and date format. The comment texts are not reloaded here,
// while storeInputs files them under the languages set now, so call this before setMaterial.
void VlrMaterialEditWidget::setLanguage(const std::string & languageId, VlrSettings * settings) {
	m_languageId = languageId;
	m_settings = settings;
	for (Wendle::LanguageStringEditWidget1 * w : { m_name, m_producer, m_productID, m_source })
		w->initLanguages(m_languageId, m_thirdLanguageId, true);
	setExtendedIdentificationLanguage();
	m_commentTabs->setTabText(0, QString::fromStdString(m_languageId));
	// The third language is always the last tab, whether the English tab is in place or not. With
	// it the index is 2, without it 1.
	m_commentTabs->setTabText(m_commentTabs->count() - 1, QString::fromStdString(m_thirdLanguageId));
	// removeTab takes the page out of the tab widget without deleting it, so m_comments[1] stays
	// valid and the page can be put back. An index of -1 means it is out at the moment.
	const int english = m_commentTabs->indexOf(m_comments[1]->parentWidget());
	// With English as current language the first tab already shows the English text, and a second
	// English tab would edit the same entry. For another language the tab returns to position 1,
	// between the current and the third language.
	if (m_languageId == "en" && english >= 0)
		m_commentTabs->removeTab(english);
	else if (m_languageId != "en" && english < 0)
		m_commentTabs->insertTab(1, m_comments[1]->parentWidget(), "en");
	// The third tab is only hidden, not removed, when it would repeat the current language. Its
	// index is looked up because it shifts with the English tab.
	m_commentTabs->setTabVisible(m_commentTabs->indexOf(m_comments[2]->parentWidget()), m_thirdLanguageId != m_languageId);
	// This concerns the display only; storeInputs writes dates as dd.MM.yyyy in each language.
	const QString format = m_languageId == "de" ? "dd.MM.yyyy" : "MM/dd/yyyy";
	for (QDateEdit * d : m_dates)
		d->setDisplayFormat(format);
}


// Takes a copy, so the caller's material stays untouched by edits. The missing parameters are
// derived before updateInputs, so that the table shows them, and the check runs after it, when the
// pages have their function types.
void VlrMaterialEditWidget::setMaterial(const MM::Material & material) {
	m_material = material;
	deriveMissingBasicParameters(m_material);
	updateInputs();
	updateCheckButton(false);
	m_scaling.updateAwRatios();
	m_tabWidget->setCurrentIndex(0);
}


// Switches the whole form between viewing and editing. The table is rebuilt because its cells get
// their editable flag from m_readOnly, which therefore has to be set first.
void VlrMaterialEditWidget::setReadOnly(bool readOnly) {
	m_readOnly = readOnly;
	QList<QWidget *> clickables{ m_category };
	for (QCheckBox * b : m_flagBoxes)
		clickables << b;
	for (QWidget * w : clickables) {
		// Check boxes and combo boxes have no read-only mode in Qt. Ignoring mouse and focus has
		// the same effect and keeps them from being greyed out as setEnabled(false) would do.
		w->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
		w->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
		// A box that has the focus already would go on reacting to keys.
		if (readOnly)
			w->clearFocus();
	}
	for (Wendle::LanguageStringEditWidget1 * w : { m_name, m_producer, m_productID, m_source })
		w->setReadOnly(readOnly);
	for (QPlainTextEdit * e : m_comments)
		e->setReadOnly(readOnly);
	for (QDateEdit * d : m_dates)
		d->setReadOnly(readOnly);
	setExtendedIdentificationReadOnly(readOnly);
	updateBasicParameterTable();
	setFunctionEditorsReadOnly(readOnly);
}


// Writes the identification fields from the form into m_material. Parameters and functions are not
// handled here, since their editors work on m_material directly. Call it before the material is
// taken from the widget, as names, comments and dates get there only this way.
void VlrMaterialEditWidget::storeInputs() {
	MM::MaterialIdentification & id = m_material.m_identification;
	id.m_name = m_name->string();
	// No current entry is stored as category 0, which the box does not offer.
	id.m_category.m_first = m_category->currentIndex() < 0 ? 0 : m_category->currentData().toInt();
	id.m_flags = flagsFromCheckBoxes();
	id.m_producer = m_producer->string();
	id.m_productID = m_productID->string();
	id.m_laboratory = m_source->string();
	const std::string languages[3] = { m_languageId, "en", m_thirdLanguageId };
	for (int i = 0; i < 3; ++i) {
		// the English tab is the current one in English; the third tab only when it is another language
		if ((i == 1 && m_languageId == "en") || (i == 2 && m_thirdLanguageId == m_languageId))
			continue;
		// The edit showed the English text in place of a missing one and was not changed. Storing
		// it would create, say, a German entry with English words. Once the user edits the text,
		// it is stored as the text of that language.
		if (m_commentIsFallback[i] && m_comments[i]->toPlainText() == m_commentShown[i])
			continue;
		id.m_comments = multiLanguageStringFromTextEdit(id.m_comments, m_comments[i], languages[i]);
	}
	// A missing date shows as NO_DATE. If it still does, the text in the material is left alone.
	// This also means that picking exactly NO_DATE for a missing date is taken as no date.
	std::string * const texts[3] = { &id.m_date, &id.m_productionDate, &id.m_samplingDate };
	for (int i = 0; i < 3; ++i)
		if (!(m_dateUnset[i] && m_dates[i]->date() == NO_DATE))
			*texts[i] = m_dates[i]->date().toString("dd.MM.yyyy").toStdString();
	storeExtendedIdentification();
}


// The reverse of storeInputs, plus table and function pages. The flag boxes have to be set before
// the table is rebuilt, because isBasicParameterEditable reads the boxes and not m_flags.
void VlrMaterialEditWidget::updateInputs() {
	const MM::MaterialIdentification & id = m_material.m_identification;
	m_name->setString(id.m_name);
	for (int bit = 0; bit < 9; ++bit)
		m_flagBoxes[bit]->setChecked((id.m_flags & (1 << bit)) != 0);
	// selectComboBoxItemByData keeps the old entry for an unknown value. Without this reset, a
	// material of category 0 would show the category of the previous one.
	m_category->setCurrentIndex(-1);
	selectComboBoxItemByData(m_category, id.m_category.m_first);
	m_producer->setString(id.m_producer);
	m_productID->setString(id.m_productID);
	m_source->setString(id.m_laboratory);
	const std::string languages[3] = { m_languageId, "en", m_thirdLanguageId };
	for (int i = 0; i < 3; ++i) {
		setTextEditFromMultiLanguageString(m_comments[i], id.m_comments, languages[i]);
		// An empty text in the language itself means that the edit now shows the English one.
		m_commentIsFallback[i] = id.m_comments.string(languages[i]).empty();
		// Read back from the edit, not taken from the material, so that storeInputs compares texts
		// that went through the same conversion.
		m_commentShown[i] = m_comments[i]->toPlainText();
	}
	const std::string * const dates[3] = { &id.m_date, &id.m_productionDate, &id.m_samplingDate };
	for (int i = 0; i < 3; ++i) {
		// Remembered separately, as a material can also hold NO_DATE as a real date.
		m_dateUnset[i] = !dateFromString(*dates[i]).isValid();
		m_dates[i]->setDate(materialEditDate(*dates[i]));
	}
	updateExtendedIdentification();
	updateBasicParameterTable();
	updateFunctionEditors();
}


// Puts the box states together as a bit mask: air tight (bit 1) and water tight (bit 3) give 2 + 8
// = 10. The result contains bits 0 to 8 only.
int VlrMaterialEditWidget::flagsFromCheckBoxes() const {
	int flags = 0;
	for (int bit = 0; bit < 9; ++bit)
		if (m_flagBoxes[bit]->isChecked())
			flags |= 1 << bit;
	return flags;
}


// Decides by the flag boxes which values make sense to enter. A parameter that is not listed, such
// as MP_THETA_80, is shown but cannot be edited. The read-only state of the form is not considered
// here; updateBasicParameterTable adds it.
bool VlrMaterialEditWidget::isBasicParameterEditable(int group, int index) const {
	const bool air = flagBox(FB_Air)->isChecked();
	const bool airTight = flagBox(FB_AirTight)->isChecked();
	const bool vaporTight = flagBox(FB_VaporTight)->isChecked();
	const bool waterTight = flagBox(FB_WaterTight)->isChecked();
	if (group == VBPG_Storage) {
		switch (index) {
			case MM::Material::MP_RHO:
			case MM::Material::MP_CE:
				return true;
			case MM::Material::MP_THETA_POR:
			case MM::Material::MP_THETA_EFF:
			case MM::Material::MP_THETA_CAP:
				// Vapour tight or water tight alone does not lock the moisture contents; both
				// together do, as does air.
				return !air && !(vaporTight && waterTight);
			default:
				return false;
		}
	}
	if (group == VBPG_Transport) {
		switch (index) {
			case MM::Material::MP_LAMBDA:
			case MM::Material::MP_LAMBDA_DESIGN:
				return true;
			case MM::Material::MP_AW:
			case MM::Material::MP_KLEFF:
			case MM::Material::MP_DLEFF:
				return !waterTight;
			case MM::Material::MP_MEW:
			// The µ value and sd are locked together, since both describe vapour transport.
			case MM::Material::MP_SD:
				return !vaporTight;
			case MM::Material::MP_KG:
				return !airTight;
			default:
				return false;
		}
	}
	// Mechanical parameters depend on no flag; only the index has to be in range.
	return group == VBPG_Mechanical && index >= 0 && index < MM::Material::NUM_MP_MECHANICAL;
}


// Tells whether an emptied cell may delete the parameter; otherwise the delegate restores the old
// value. An unset parameter has nothing to remove. For the others it mostly depends on which
// functions of the material exist.
bool VlrMaterialEditWidget::isBasicParameterRemovable(int group, int index) const {
	const MM::Material & m = m_material;
	if (parameterOf(m, group, index).m_name.empty())
		return false;
	const MM::MoistureStorage & ms = m.m_moistureStorage;
	const MM::MoistureTransport & mt = m.m_moistureTransport[0];
	const bool storageModel = !ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].empty() ||
							  !ms.m_functions[MM::MoistureStorage::F_Thetal_RH].empty();
	const bool vaporModel = !mt.m_functions[MM::MoistureTransport::F_lgKv_Thetal].empty() ||
							!mt.m_functions[MM::MoistureTransport::F_mew_RH].empty();
	const bool klModel = !mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].empty();
	// Diffusivity counts only if there is no conductivity function, the same precedence as in
	// updateFunctionEditors. With both functions present, MP_KLEFF cannot be removed while
	// MP_DLEFF can.
	const bool dlModel = !klModel && !mt.m_functions[MM::MoistureTransport::F_lgDl_Thetal].empty();
	const bool airModel = !m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal].empty();
	if (group == VBPG_Storage) {
		// Density and heat capacity fall under the default and can be changed but not removed. The
		// porosity needs a storage function and no vapour function to be removable, the effective
		// content a storage function and no liquid function.
		switch (index) {
			case MM::Material::MP_THETA_POR:	return storageModel && !vaporModel;
			case MM::Material::MP_THETA_EFF:	return storageModel && !klModel && !dlModel;
			case MM::Material::MP_THETA_CAP:	return true;
			case MM::Material::MP_THETA_80:		return storageModel;
			default:							return false;
		}
	}
	if (group == VBPG_Transport) {
		// As with density, the dry thermal conductivity is never removable. The µ value can go
		// only if a vapour function exists, while Kleff, Dleff and Kg can go only if their own
		// function does not.
		switch (index) {
			case MM::Material::MP_AW:
			case MM::Material::MP_LAMBDA_DESIGN:	return true;
			case MM::Material::MP_MEW:			return vaporModel;
			case MM::Material::MP_SD:			return !flagBox(FB_Foil)->isChecked();
			case MM::Material::MP_KLEFF:		return !klModel;
			case MM::Material::MP_DLEFF:		return !dlModel;
			case MM::Material::MP_KG:			return !airModel;
			default:							return false;
		}
	}
	return true;
}


double VlrMaterialEditWidget::basicParameterValue(int group, int index) const {
	return m_scaling.basicParameterValue(group, index);
}


// Passes the change on to m_scaling. The delegate calls it with -9999 to remove a parameter
// instead of setting it.
bool VlrMaterialEditWidget::setBasicParameter(int group, int index, double value, bool interactive) {
	return m_scaling.setBasicParameter(group, index, value, interactive);
}


// Builds the table anew from m_material. Existing items are deleted, so no item pointer or row
// number may be kept across this call. The blocker keeps the filling from reaching
// onBasicPropertiesItemChanged.
void VlrMaterialEditWidget::updateBasicParameterTable() {
	const QSignalBlocker block(m_table);
	m_table->clear();
	m_table->setColumnCount(3);
	const char * const HEADERS[3] = {
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Parameter"),
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Value"),
		QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Unit")
	};
	// clear() has removed the headers as well, so they are made again each time.
	for (int c = 0; c < 3; ++c) {
		QTableWidgetItem * h = new QTableWidgetItem(tr_(HEADERS[c]));
		QFont f = h->font();
		f.setBold(true);
		h->setFont(f);
		m_table->setHorizontalHeaderItem(c, h);
	}
	// Pairs of group and index in display order. With "Show all parameters" this gives 6 + 8 + 7 =
	// 21 rows, otherwise only the parameters that are set.
	std::vector<std::pair<int, int> > rows;
	for (int group = VBPG_Storage; group <= VBPG_Mechanical; ++group)
		for (int index : shownIndices(group))
			if (m_showAll->isChecked() || !parameterOf(m_material, group, index).m_name.empty())
				rows.emplace_back(group, index);
	m_table->setRowCount(int(rows.size()));
	for (std::size_t r = 0; r < rows.size(); ++r)
		setBasicParameterRow(rows[r].first, rows[r].second, int(r),
							 !m_readOnly && isBasicParameterEditable(rows[r].first, rows[r].second));
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
}


// Fills one existing row; the row count must already include it. The blocker here nests with that
// of the caller, as each one restores the state it found.
void VlrMaterialEditWidget::setBasicParameterRow(int group, int index, int row, bool editable) {
	const QSignalBlocker block(m_table);
	const char * category = groupCategory(group);
	const QString label = rowPrefix(group, index) +
			QCoreApplication::translate("KeywordListQt", MM::KeywordList::Description(category, index).c_str());
	const QString unit = QString::fromStdString(MM::KeywordList::Unit(category, index));
	const double v = basicParameterValue(group, index);
	// Whether the parameter is set comes from its name. An unset one shows "-", whatever number
	// basicParameterValue returns.
	const bool set = !parameterOf(m_material, group, index).m_name.empty();

	QTableWidgetItem * labelItem = new QTableWidgetItem(label);
	labelItem->setFlags(Qt::ItemIsEnabled);
	QTableWidgetItem * valueItem = new QTableWidgetItem(set ? Wendle::Locale().toString(v, 'g', 6) : QString("-"));
	// Without the editable flag the view does not open an editor, so this is what keeps locked
	// values from being changed.
	valueItem->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
	if (editable)
		valueItem->setBackground(QColor(Wendle::Style::EditFieldBackground));
	valueItem->setData(ROLE_INDEX, index);
	valueItem->setData(ROLE_GROUP, group);
	// Worked out while the row is built and read by the delegate when the edit ends.
	valueItem->setData(ROLE_REMOVABLE, isBasicParameterRemovable(group, index));
	QTableWidgetItem * unitItem = new QTableWidgetItem(Wendle::displayUnit(unit));	// the keyword list keeps the unit name
	unitItem->setFlags(Qt::ItemIsEnabled);
	m_table->setItem(row, 0, labelItem);
	m_table->setItem(row, 1, valueItem);
	m_table->setItem(row, 2, unitItem);
}


// Checks the material as it is now in m_material, colours the button by the worst finding and
// returns that severity. With showReport the findings also open in a dialog. The capability
// display is renewed along with it, so callers need only this one call after a change.
int VlrMaterialEditWidget::updateCheckButton(bool showReport) {
	std::vector<MM::MaterialCheckResult> findings;
	try {
		findings = VALLORN::checkMaterialForModel(m_material, false, false);
	}
	catch (KOR::Exception & ex) {
		// A check that throws leaves the findings empty; the messages go to the error output and
		// the widget stays usable.
		ex.writeMessageStackToError();
	}
	const int severity = MM::maxCheckSeverity(findings);
	static const char * const STYLES[4] = {
		"QPushButton {}", "QPushButton {background-color: #0000FF;}",
		"QPushButton {background-color: #FFA500;}", "QPushButton {background-color: #FF0000;}"
	};
	// The clamp keeps the index inside the four styles: a severity of 5 would use style 3, red.
	// The returned value is not clamped.
	m_check->setStyleSheet(STYLES[std::max(0, std::min(3, severity))]);
	if (showReport) {
		VlrMaterialErrorOrWarningDialog dlg(nullptr);
		dlg.showFindings(findings);
	}
	updateCapabilityPixmap();
	return severity;
}


// True only for Yes; closing the box counts as No.
bool VlrMaterialEditWidget::question(const QString & title, const QString & text) {
	return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}


// Asks with named buttons instead of Yes and No. The result is true only if the accept button was
// clicked.
bool VlrMaterialEditWidget::choice(const QString & title, const QString & text, const QString & accept,
								   const QString & reject)
{
	QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
	box.setObjectName("choiceBox");
	QPushButton * yes = box.addButton(accept, QMessageBox::AcceptRole);
	QPushButton * no = box.addButton(reject, QMessageBox::RejectRole);
	// Return and Escape both keep the function: scaling is the deliberate choice
	box.setDefaultButton(no);
	box.setEscapeButton(no);
	box.exec();
	return box.clickedButton() == yes;
}


void VlrMaterialEditWidget::error(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text, QMessageBox::Ok);
}


void VlrMaterialEditWidget::information(const QString & title, const QString & text) {
	QMessageBox::information(this, title, text, QMessageBox::Ok);
}


// Without settings there is no place to remember that the user does not want a message again, so
// it is then shown each time.
void VlrMaterialEditWidget::notice(const QString & key, const QString & title, const QString & text) {
	if (m_settings != nullptr)
		m_settings->showDoNotShowAgainMessage(this, key, title, text);
	else
		information(title, text);
}


void VlrMaterialEditWidget::parametersChanged() {
	updateBasicParameterTable();
}


// Translates the page number of VlrMaterialFunctionPage into this widget's own pages, so the table
// must follow the order of that enumeration: 2 leads to the ice page. Thermal storage is not among
// them, and the Kirchhoff potential is refreshed in each case.
void VlrMaterialEditWidget::functionsChanged(VlrMaterialFunctionPage page) {
	static const FunctionPage PAGES[6] = { FP_ThermalTransport, FP_MoistureStorage, FP_Ice, FP_VaporTransport,
										   FP_LiquidTransport, FP_AirTransport };
	m_functionEditors[PAGES[page]]->updateFromMaterial();
	m_functionEditors[FP_KirchhoffPotential]->updateFromMaterial();
}


// The flags go into the material at once, since the check reads them there, and the table is
// rebuilt because they decide which values can be edited.
void VlrMaterialEditWidget::onCheckBoxFlagsClicked() {
	m_material.m_identification.m_flags = flagsFromCheckBoxes();
	updateBasicParameterTable();
	updateCheckButton(false);
}


void VlrMaterialEditWidget::onShowAllToggled() {
	updateBasicParameterTable();
}


void VlrMaterialEditWidget::onCheckClicked() {
	updateCheckButton(true);
}


// Trims the text of a value cell. An item that is not, or no longer, in a table is ignored.
void VlrMaterialEditWidget::onBasicPropertiesItemChanged(QTableWidgetItem * item) {
	if (item == nullptr || item->column() != 1 || item->tableWidget() == nullptr)
		return;
	// setText signals itemChanged itself, which would call this slot again.
	const QSignalBlocker block(m_table);
	item->setText(item->text().trimmed());
}


// Keeps a plain pointer to the edit widget, through which values are read and written.
BasicPropertiesTableItemDelegate::BasicPropertiesTableItemDelegate(QObject * parent, VlrMaterialEditWidget * editWidget) :
	QItemDelegate(parent), m_editWidget(editWidget)
{
}


QWidget * BasicPropertiesTableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
														 const QModelIndex & index) const
{
	if (index.column() != 1)
		return QItemDelegate::createEditor(parent, option, index);
	Wendle::ValidatingLineEdit * edit = new Wendle::ValidatingLineEdit(parent);
	// The range starts at 0, so a typed number that passes as valid cannot be mistaken for the
	// -9999 that means removal.
	edit->setup(0, 1e35, QString(), false, false);
	return edit;
}


// An unset parameter shows "-" in the table but opens as an empty field, so the user can type at
// once.
void BasicPropertiesTableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	Wendle::ValidatingLineEdit * edit = qobject_cast<Wendle::ValidatingLineEdit *>(editor);
	// Other columns use the standard editor, which the base class has to fill.
	if (edit == nullptr) {
		QItemDelegate::setEditorData(editor, index);
		return;
	}
	const QString text = index.data(Qt::DisplayRole).toString().trimmed();
	edit->setText(text == "-" ? QString() : text);
}


// Ends an edit in one of three ways: a valid number is stored, an empty field removes the
// parameter if that is allowed, and anything else puts the old value back.
void BasicPropertiesTableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model,
													const QModelIndex & index) const
{
	Wendle::ValidatingLineEdit * edit = qobject_cast<Wendle::ValidatingLineEdit *>(editor);
	if (edit == nullptr) {
		QItemDelegate::setModelData(editor, model, index);
		return;
	}
	// The roles are read before any setter runs. The setter rebuilds the table, after which this
	// index may point to another parameter or to none.
	const int paraIndex = index.data(ROLE_INDEX).toInt();
	const int group = index.data(ROLE_GROUP).toInt();
	const bool removable = index.data(ROLE_REMOVABLE).toBool();
	const bool empty = edit->text().trimmed().isEmpty();
	if (!empty && edit->isValid()) {
		// the setter rebuilds the table, which then shows the stored value
		m_editWidget->setBasicParameter(group, paraIndex, edit->value(), true);
		m_editWidget->updateCheckButton(false);
	}
	else if (empty && removable) {
		// Removal uses the same path as a new value, with -9999 as the mark for it.
		m_editWidget->setBasicParameter(group, paraIndex, -9999, true);
		m_editWidget->updateCheckButton(false);
	}
	else {
		// not taken: the previous value again ("-" for a parameter that is not set)
		const double v = m_editWidget->basicParameterValue(group, paraIndex);
		const bool set = !parameterOf(m_editWidget->m_material, group, paraIndex).m_name.empty();
		// Here no setter has run, so the index is still valid and the cell can be written
		// directly.
		model->setData(index, set ? Wendle::Locale().toString(v, 'g', 6) : QString("-"), Qt::EditRole);
	}
}


// The editor covers the whole cell, so the old text does not show beside it.
void BasicPropertiesTableItemDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
															const QModelIndex &) const
{
	editor->setGeometry(option.rect);
}
