/*	The extended identification page of the material edit widget: product and manufacturer
	texts with the image file, sampling and laboratory data, use and simulation notes and the
	administrative metadata, and their transfer to and from the material.
*/
#include "VlrMaterialEditWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <MM_KeywordList.h>

#include <Wendle_LanguageStringEditWidget1.h>

namespace {

// Builds the extended identification tab and moves its values between the controls and
// m_material.m_identification. Four constant tables give the controls their names and labels,
// three of them also the member behind the control, so building, showing and storing run as loops
// over the same enum indices. setupExtendedIdentificationPage() must come first, as the other
// methods use the controls it creates. updateExtendedIdentification() fills them and remembers
// what it showed; storeExtendedIdentification() compares against that, so that a value a control
// cannot show faithfully survives unless the user changed it. A store therefore needs a preceding
// update for the same material.
typedef MM::MaterialIdentification MI;

/*! The multi-language texts edited in one line: member, object name, label and caption. */
struct LanguageText {
	// A pointer to member lets one loop read and write a different text per row, as id.*member.
	KOR::MultiLanguageString MI::*	member;
	const char *					objectName;
	const char *					label;
	const char *					caption;
};
// The rows must stand in the order of the ELT_ enum, because the same index picks the control and
// the row. A missing row would still compile and leave null pointers. Object names must start with
// "widget", since the label's name is formed by cutting off those six characters. The context in
// QT_TRANSLATE_NOOP must be the one tr_() looks up.
const LanguageText LANGUAGE_TEXTS[VlrMaterialEditWidget::NUM_ELT] = {
	{ &MI::m_displayName, "widgetMaterialDisplayName", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Display name:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Material display name") },
	{ &MI::m_samplingContext, "widgetSamplingContext", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sampling context:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sampling context") },
	{ &MI::m_testedVariant, "widgetTestedVariant", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Tested variant:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Tested variant") },
	{ &MI::m_samplePreparation, "widgetSamplePreparation", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sample preparation:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sample preparation") },
	{ &MI::m_sampleCondition, "widgetSampleCondition", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sample condition:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sample condition") },
	{ &MI::m_performedTests, "widgetPerformedTests", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Performed tests:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Performed tests") },
	{ &MI::m_testReportID, "widgetTestReportID", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Test report ID:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Test report ID") },
	{ &MI::m_updates, "widgetUpdates", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Updates:"),
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Updates") }
};

/*! The multi-language texts edited as plain text (one language at a time). */
struct NoteText {
	KOR::MultiLanguageString MI::*	member;
	const char *					objectName;
	const char *					label;
};
// Rows follow the ENT_ enum. The object names need the prefix "plainTextEdit", whose 13 characters
// are cut off to name the label.
const NoteText NOTE_TEXTS[VlrMaterialEditWidget::NUM_ENT] = {
	{ &MI::m_shortProductDescription, "plainTextEditShortProductDescription",
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Short product description:") },
	{ &MI::m_manufacturerNotes, "plainTextEditManufacturerNotes", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Manufacturer notes:") },
	{ &MI::m_useNotes, "plainTextEditUseNotes", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Use notes:") },
	{ &MI::m_simulationInputNotes, "plainTextEditSimulationInputNotes",
	  QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Simulation input notes:") }
};

/*! The plain texts: member, object name and label. */
struct PlainText {
	std::string MI::*	member;
	const char *		objectName;
	const char *		label;
};
const PlainText PLAIN_TEXTS[VlrMaterialEditWidget::NUM_EPT] = {
	{ &MI::m_investigator, "lineEditInvestigator", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Investigator:") },
	{ &MI::m_sampleID, "lineEditSampleID", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sample ID:") },
	{ &MI::m_country, "lineEditCountry", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Country:") },
	{ &MI::m_uDirection, "lineEditUDirection", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "U direction:") },
	{ &MI::m_vDirection, "lineEditVDirection", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "V direction:") },
	{ &MI::m_wDirection, "lineEditWDirection", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "W direction:") },
	{ &MI::m_copyright, "lineEditCopyright", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Copyright:") },
	{ &MI::m_signatureSource, "lineEditSignatureSource", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Signature source:") },
	{ &MI::m_dataSheetSource, "lineEditDataSheetSource", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Data sheet source:") }
};

/*! The numbers: object name, label, lowest value. */
struct Number {
	// There is no member pointer here: the quality flags are stored unsigned while the other two
	// numbers can be -1, so numberOf() and setNumber() do the access.
	const char *	objectName;
	const char *	label;
	int				minimum;
};
// The lowest value -1 lets the first two boxes show that number; the flags are unsigned and start
// at 0. Rows follow the ENU_ enum.
const Number NUMBERS[VlrMaterialEditWidget::NUM_ENU] = {
	{ "spinBoxDeprecatedState", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Deprecated state:"), -1 },
	{ "spinBoxAquisitionID", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Aquisition ID:"), -1 },
	{ "spinBoxQualityFlags", QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Quality flags:"), 0 }
};
// Upper end of the three spin boxes. It fits into an int, which is what QSpinBox works with, but
// lies below the largest unsigned flag value, so the display may have to clip.
const int NUMBER_MAXIMUM = 999999999;

/*! The number of the material behind a spin box. */
long long numberOf(const MI & id, int which) {
	switch (which) {
		case VlrMaterialEditWidget::ENU_DeprecatedState:	return id.m_useInstead;
		case VlrMaterialEditWidget::ENU_AquisitionID:		return id.m_aquisitionID;
		default:											return id.m_qualityFlags;
	}
}

// Counterpart of numberOf(). A negative value would turn into a huge number when cast to unsigned,
// so the flags are held at 0 or above even though their box already starts there.
void setNumber(MI & id, int which, int value) {
	switch (which) {
		case VlrMaterialEditWidget::ENU_DeprecatedState:	id.m_useInstead = value; break;
		case VlrMaterialEditWidget::ENU_AquisitionID:		id.m_aquisitionID = value; break;
		default:											id.m_qualityFlags = static_cast<unsigned int>(std::max(0, value)); break;
	}
}

// The free functions and tables here have no tr() of the widget class, so the class name is given
// as context; texts marked under another context would stay untranslated.
QString tr_(const char * text) {
	return QCoreApplication::translate("VlrMaterialEditWidget", text);
}

/*! A plain text edit of a few lines. */
QPlainTextEdit * noteEdit(QWidget * parent, const char * objectName) {
	QPlainTextEdit * e = new QPlainTextEdit(parent);
	e->setObjectName(objectName);
	// Tab moves on to the next field instead of entering a tab character into the note.
	e->setTabChangesFocus(true);
	e->setMaximumHeight(72);
	return e;
}

QLabel * label(const char * text, const char * objectName, QWidget * parent) {
	QLabel * l = new QLabel(tr_(text), parent);
	l->setObjectName(objectName);
	return l;
}

} // namespace


// The number shown is the zero-based index itself: the first list entry reads "Database type 0".
QString materialDataSetEditionName(int index) {
	return QCoreApplication::translate("VlrMaterialEditWidget", "Database type %1").arg(index);
}


// The text, note and number controls are created first with the scroll contents as parent; the
// layouts then hand them over to their group boxes. Needs m_tabWidget to exist. The lists of
// choices are filled at the end, before any material can be shown.
void VlrMaterialEditWidget::setupExtendedIdentificationPage() {
	QWidget * page = new QWidget(m_tabWidget);
	page->setObjectName("tabExtendedIdentification");
	QVBoxLayout * pageLayout = new QVBoxLayout(page);
	pageLayout->setObjectName("verticalLayoutExtendedIdentification");
	QScrollArea * scroll = new QScrollArea(page);
	scroll->setObjectName("scrollAreaExtendedIdentification");
	scroll->setWidgetResizable(true);
	QWidget * contents = new QWidget(scroll);
	contents->setObjectName("scrollAreaWidgetContentsExtendedIdentification");
	QVBoxLayout * contentsLayout = new QVBoxLayout(contents);
	contentsLayout->setObjectName("verticalLayoutExtendedIdentificationContent");

	for (int i = 0; i < NUM_ELT; ++i) {
		m_extendedTexts[i] = new Wendle::LanguageStringEditWidget1(contents);
		m_extendedTexts[i]->setObjectName(LANGUAGE_TEXTS[i].objectName);
		m_extendedTexts[i]->setMinimumSize(200, 24);
		m_extendedTexts[i]->m_caption = tr_(LANGUAGE_TEXTS[i].caption);
	}
	// Sets the edit alone; the fields shown and fallback get their values in
	// updateExtendedIdentification().
	for (int i = 0; i < NUM_ENT; ++i)
		m_extendedNotes[i].edit = noteEdit(contents, NOTE_TEXTS[i].objectName);
	for (int i = 0; i < NUM_EPT; ++i) {
		m_extendedLines[i] = new QLineEdit(contents);
		m_extendedLines[i]->setObjectName(PLAIN_TEXTS[i].objectName);
	}
	for (int i = 0; i < NUM_ENU; ++i) {
		m_extendedNumbers[i] = new QSpinBox(contents);
		m_extendedNumbers[i]->setObjectName(NUMBERS[i].objectName);
		// QSpinBox starts with the range 0 to 99 and clips values to it, so the range has to be in
		// place before the first setValue().
		m_extendedNumbers[i]->setRange(NUMBERS[i].minimum, NUMBER_MAXIMUM);
	}
	// The label is named after its control: "lineEditCountry" without its first 8 characters gives
	// "Country" and so "labelCountry". The temporary byte array lives until the call has returned,
	// and label() has by then copied the name into a QString. The next two work alike with
	// prefixes of 6 and 13 characters.
	auto plainLabel = [&](int i) { return label(PLAIN_TEXTS[i].label, (QString("label") + (PLAIN_TEXTS[i].objectName + 8)).toLatin1(), contents); };
	auto textLabel = [&](int i) { return label(LANGUAGE_TEXTS[i].label, (QString("label") + (LANGUAGE_TEXTS[i].objectName + 6)).toLatin1(), contents); };
	auto noteLabel = [&](int i) { return label(NOTE_TEXTS[i].label, (QString("label") + (NOTE_TEXTS[i].objectName + 13)).toLatin1(), contents); };

	// product and manufacturer, with the image file and its preview
	QGroupBox * product = new QGroupBox(tr("Product / Manufacturer"), contents);
	product->setObjectName("groupBoxProductManufacturer");
	QFormLayout * form = new QFormLayout(product);
	form->setObjectName("formLayoutProductManufacturer");
	m_lineEditMaterialImage = new QLineEdit(product);
	m_lineEditMaterialImage->setObjectName("lineEditMaterialImage");
	m_labelMaterialImagePreview = new QLabel(tr("No image"), product);
	m_labelMaterialImagePreview->setObjectName("labelMaterialImagePreview");
	m_labelMaterialImagePreview->setMinimumSize(240, 140);
	m_labelMaterialImagePreview->setMaximumWidth(360);
	m_labelMaterialImagePreview->setFrameShape(QFrame::StyledPanel);
	m_labelMaterialImagePreview->setAlignment(Qt::AlignCenter);
	form->addRow(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Display name:"), "labelMaterialDisplayName", product),
				 m_extendedTexts[ELT_DisplayName]);
	form->addRow(noteLabel(ENT_ShortProductDescription), m_extendedNotes[ENT_ShortProductDescription].edit);
	form->addRow(noteLabel(ENT_ManufacturerNotes), m_extendedNotes[ENT_ManufacturerNotes].edit);
	form->addRow(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Image file:"), "labelMaterialImage", product), m_lineEditMaterialImage);
	// The empty label keeps the preview in the field column, below the file name.
	form->addRow(QString(), m_labelMaterialImagePreview);
	contentsLayout->addWidget(product);

	// sampling and laboratory
	QGroupBox * sampling = new QGroupBox(tr("Sampling / Laboratory"), contents);
	sampling->setObjectName("groupBoxSamplingLaboratory");
	QGridLayout * grid = new QGridLayout(sampling);
	grid->setObjectName("gridLayoutSamplingLaboratory");
	m_samplingMethod = new QComboBox(sampling);
	m_samplingMethod->setObjectName("comboBoxSamplingMethod");
	grid->addWidget(plainLabel(EPT_Investigator), 0, 0);
	grid->addWidget(m_extendedLines[EPT_Investigator], 0, 1);
	grid->addWidget(plainLabel(EPT_SampleID), 0, 2);
	grid->addWidget(m_extendedLines[EPT_SampleID], 0, 3);
	grid->addWidget(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sampling method:"), "labelSamplingMethod", sampling), 1, 0);
	grid->addWidget(m_samplingMethod, 1, 1);
	grid->addWidget(plainLabel(EPT_Country), 1, 2);
	grid->addWidget(m_extendedLines[EPT_Country], 1, 3);
	// The rows come from the enum distance: the sampling context goes to row 2 and the test report
	// ID, five further on, to row 7. Rows 0 and 1 are taken by the fields placed above.
	for (int i = ELT_SamplingContext; i <= ELT_TestReportID; ++i) {
		grid->addWidget(textLabel(i), 2 + i - ELT_SamplingContext, 0);
		grid->addWidget(m_extendedTexts[i], 2 + i - ELT_SamplingContext, 1, 1, 3);
	}
	grid->setColumnStretch(1, 1);
	grid->setColumnStretch(3, 1);
	contentsLayout->addWidget(sampling);

	// use and simulation
	QGroupBox * use = new QGroupBox(tr("Use / Simulation"), contents);
	use->setObjectName("groupBoxUseSimulation");
	// The variable is reused, but the former layout stays in place because it belongs to its group
	// box.
	grid = new QGridLayout(use);
	grid->setObjectName("gridLayoutUseSimulation");
	grid->addWidget(noteLabel(ENT_UseNotes), 0, 0);
	grid->addWidget(m_extendedNotes[ENT_UseNotes].edit, 0, 1, 1, 5);
	grid->addWidget(textLabel(ELT_Updates), 1, 0);
	grid->addWidget(m_extendedTexts[ELT_Updates], 1, 1, 1, 5);
	grid->addWidget(noteLabel(ENT_SimulationInputNotes), 2, 0);
	grid->addWidget(m_extendedNotes[ENT_SimulationInputNotes].edit, 2, 1, 1, 5);
	grid->addWidget(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Direction names"), "label_17", use), 3, 0, 1, 2);
	// Label and field pairs side by side: U takes columns 0 and 1, V 2 and 3, W 4 and 5. That is
	// why the wide fields above span five columns from column 1.
	for (int i = EPT_UDirection; i <= EPT_WDirection; ++i) {
		grid->addWidget(plainLabel(i), 4, 2 * (i - EPT_UDirection));
		grid->addWidget(m_extendedLines[i], 4, 2 * (i - EPT_UDirection) + 1);
	}
	contentsLayout->addWidget(use);

	// administrative metadata
	QGroupBox * admin = new QGroupBox(tr("Administrative metadata"), contents);
	admin->setObjectName("groupBoxAdministrativeMetadata");
	grid = new QGridLayout(admin);
	grid->setObjectName("gridLayoutAdministrativeMetadata");
	// The three texts fill rows 0 to 2 and the fixed rows below start at 3; another text in this
	// enum range would land on the row of the deprecated state.
	for (int i = EPT_Copyright; i <= EPT_DataSheetSource; ++i) {
		grid->addWidget(plainLabel(i), i - EPT_Copyright, 0);
		grid->addWidget(m_extendedLines[i], i - EPT_Copyright, 1, 1, 3);
	}
	m_frostDamageCheck = new QComboBox(admin);
	m_frostDamageCheck->setObjectName("comboBoxFrostDamageCheck");
	m_hatching = new QComboBox(admin);
	m_hatching->setObjectName("comboBoxHatchingType");
	m_dbTypes = new QListWidget(admin);
	m_dbTypes->setObjectName("listWidgetDBTypes");
	m_dbTypes->setMinimumHeight(120);
	// Cuts off "spinBox": "spinBoxQualityFlags" gives "labelQualityFlags".
	auto numberLabel = [&](int i) { return label(NUMBERS[i].label, (QString("label") + (NUMBERS[i].objectName + 7)).toLatin1(), admin); };
	grid->addWidget(numberLabel(ENU_DeprecatedState), 3, 0);
	grid->addWidget(m_extendedNumbers[ENU_DeprecatedState], 3, 1);
	grid->addWidget(numberLabel(ENU_AquisitionID), 3, 2);
	grid->addWidget(m_extendedNumbers[ENU_AquisitionID], 3, 3);
	grid->addWidget(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Frost damage check:"), "labelFrostDamageCheck", admin), 4, 0);
	grid->addWidget(m_frostDamageCheck, 4, 1);
	grid->addWidget(numberLabel(ENU_QualityFlags), 4, 2);
	grid->addWidget(m_extendedNumbers[ENU_QualityFlags], 4, 3);
	grid->addWidget(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Hatching:"), "labelHatchingType", admin), 5, 0);
	grid->addWidget(m_hatching, 5, 1);
	grid->addWidget(label(QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Database types:"), "labelDBTypes", admin), 6, 0, Qt::AlignTop);
	grid->addWidget(m_dbTypes, 6, 1, 1, 3);
	grid->setColumnStretch(1, 1);
	grid->setColumnStretch(3, 1);
	contentsLayout->addWidget(admin);
	contentsLayout->addStretch(1);
	// Done after the contents have their layout, as QScrollArea requires for them to become
	// visible.
	scroll->setWidget(contents);
	pageLayout->addWidget(scroll);
	// The page goes in at index 1 and moves the tab standing there, and those behind it, up by
	// one, so the order in which the pages are inserted matters.
	m_tabWidget->insertTab(1, page, tr("Extended\nidentification"));

	// entries: untranslated keywords where the material file names the values
	m_samplingMethod->addItem(tr("Unknown"), 0);
	// The enum value is attached as item data; selecting and storing go by that data, so neither
	// the text nor the position of an entry matters. The loop needs the enumerators to be
	// consecutive.
	for (int i = MI::S_CAST_CUT_PRODUCER; i <= MI::S_CAST_KOR; ++i)
		m_samplingMethod->addItem(QString::fromStdString(MM::KeywordList::Keyword("MaterialIdentification::SamplingMethods", i)), i);
	// These two numbers are the ones with an entry; a material with another number shows an empty
	// box.
	m_frostDamageCheck->addItem(tr("Not possible"), -1);
	m_frostDamageCheck->addItem(tr("Possible"), 0);
	for (int i = MI::HT_Ground; i <= MI::HT_None; ++i)
		m_hatching->addItem(QString::fromStdString(MM::KeywordList::Keyword("MaterialIdentification::HatchingType", i)), i);
	for (int i = 0; i < NUM_DATA_SET_EDITIONS; ++i) {
		QListWidgetItem * item = new QListWidgetItem(materialDataSetEditionName(i), m_dbTypes);
		// The edition id is kept as item data, and update and store read it from there rather than
		// from the row.
		item->setData(Qt::UserRole, i);
		item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
		// Setting a state is also what makes the check box appear; the checkable flag alone does
		// not draw one.
		item->setCheckState(Qt::Unchecked);
	}
	// Fires on Enter or when the field loses focus, so the preview is not reloaded at each
	// keystroke.
	connect(m_lineEditMaterialImage, &QLineEdit::editingFinished, this, &VlrMaterialEditWidget::updateImagePreview);
}


// Overwrites the controls with the values of m_material, so inputs not stored before are lost. The
// notes appear in the language m_languageId has at this call.
void VlrMaterialEditWidget::updateExtendedIdentification() {
	const MI & id = m_material.m_identification;
	for (int i = 0; i < NUM_ELT; ++i)
		m_extendedTexts[i]->setString(id.*LANGUAGE_TEXTS[i].member);
	for (int i = 0; i < NUM_ENT; ++i) {
		NoteEdit & n = m_extendedNotes[i];
		const KOR::MultiLanguageString & text = id.*NOTE_TEXTS[i].member;
		setTextEditFromMultiLanguageString(n.edit, text, m_languageId);
		n.fallback = text.string(m_languageId).empty();
		// Read back from the edit, not taken from the material, because the edit may normalise
		// line breaks and an untouched note must compare equal on storing.
		n.shown = n.edit->toPlainText();
	}
	for (int i = 0; i < NUM_EPT; ++i)
		m_extendedLines[i]->setText(QString::fromStdString(id.*PLAIN_TEXTS[i].member));
	for (int i = 0; i < NUM_ENU; ++i) {
		// a number beyond the box's range shows clipped; it is kept unless the user changes it
		m_extendedNumbers[i]->setValue(int(std::max<long long>(NUMBERS[i].minimum, std::min<long long>(NUMBER_MAXIMUM, numberOf(id, i)))));
		// Holds the clipped value. Quality flags of 4000000000 show as 999999999; if the box still
		// has that on storing, it counts as unchanged and the material keeps 4000000000.
		m_numberShown[i] = m_extendedNumbers[i]->value();
	}
	// a value without entry shows no entry (not the one of the material shown before) and is kept
	const std::pair<QComboBox *, int> combos[3] = {
		{ m_samplingMethod, id.m_samplingMethod }, { m_frostDamageCheck, id.m_frostDamageCheck }, { m_hatching, id.m_hatching }
	};
	for (const std::pair<QComboBox *, int> & c : combos) {
		// Without this the box would keep its former entry when the value has none. A frost damage
		// value of 3 matches neither -1 nor 0, so the index stays -1 and the store leaves the 3
		// alone.
		c.first->setCurrentIndex(-1);
		selectComboBoxItemByData(c.first, c.second);
	}
	for (int r = 0; r < m_dbTypes->count(); ++r) {
		QListWidgetItem * item = m_dbTypes->item(r);
		const int dataSet = item->data(Qt::UserRole).toInt();
		// Ids without a row in the list cannot be shown here; the store carries them over.
		const bool member = std::find(id.m_dataSets.begin(), id.m_dataSets.end(), dataSet) != id.m_dataSets.end();
		item->setCheckState(member ? Qt::Checked : Qt::Unchecked);
	}
	m_imageShown = QString::fromStdString(id.m_image.str());
	m_lineEditMaterialImage->setText(m_imageShown);
	// Called directly because setText() does not emit editingFinished, the signal that otherwise
	// refreshes the preview.
	updateImagePreview();
}


// Changes m_material in memory and writes no file. m_languageId must still be the one the notes
// were shown in, because their text is stored under it.
void VlrMaterialEditWidget::storeExtendedIdentification() {
	MI & id = m_material.m_identification;
	for (int i = 0; i < NUM_ELT; ++i)
		id.*LANGUAGE_TEXTS[i].member = m_extendedTexts[i]->string();
	for (int i = 0; i < NUM_ENT; ++i) {
		// Example: a note exists in English alone and the editor runs in German. Left untouched it
		// is skipped; once edited, it is stored as the German text.
		const NoteEdit & n = m_extendedNotes[i];
		// an English stand-in left as shown is not copied into the current language
		if (n.fallback && n.edit->toPlainText() == n.shown)
			continue;
		id.*NOTE_TEXTS[i].member = multiLanguageStringFromTextEdit(id.*NOTE_TEXTS[i].member, n.edit, m_languageId);
	}
	// Blanks at both ends are dropped, so an input of nothing but blanks is stored as empty text.
	for (int i = 0; i < NUM_EPT; ++i)
		id.*PLAIN_TEXTS[i].member = m_extendedLines[i]->text().trimmed().toStdString();
	// Compares values, not edits: a number changed and then set back to the one shown counts as
	// unchanged.
	for (int i = 0; i < NUM_ENU; ++i)
		if (m_extendedNumbers[i]->value() != m_numberShown[i])
			setNumber(id, i, m_extendedNumbers[i]->value());
	// With no entry selected currentData() is invalid and toInt() gives 0, which would replace the
	// unlisted value by "Unknown". The same test protects the two boxes below, where 0 would be
	// just as wrong a replacement.
	if (m_samplingMethod->currentIndex() >= 0)
		id.m_samplingMethod = m_samplingMethod->currentData().toInt();
	if (m_frostDamageCheck->currentIndex() >= 0)
		id.m_frostDamageCheck = m_frostDamageCheck->currentData().toInt();
	if (m_hatching->currentIndex() >= 0)
		id.m_hatching = m_hatching->currentData().toInt();
	// the checked editions in list order; ids the list does not know stay behind them
	std::vector<int> dataSets;
	// Example with at least three editions: the ids 2, -1, 0 with both boxes checked become 0, 2,
	// -1. An edition listed twice in the material comes out once.
	for (int r = 0; r < m_dbTypes->count(); ++r)
		if (m_dbTypes->item(r)->checkState() == Qt::Checked)
			dataSets.push_back(m_dbTypes->item(r)->data(Qt::UserRole).toInt());
	for (int dataSet : id.m_dataSets)
		if (dataSet < 0 || dataSet >= NUM_DATA_SET_EDITIONS)
			dataSets.push_back(dataSet);
	id.m_dataSets = dataSets;
	const QString image = m_lineEditMaterialImage->text().trimmed();
	// An unchanged text leaves the path object as it was read; an emptied field stores an empty
	// path.
	if (image != m_imageShown)
		id.m_image = KOR::Path(image.toStdString());
}


// Combo boxes and the list have no read-only mode like the text fields. Shutting out mouse and
// focus locks them without the greyed look of a disabled widget.
void VlrMaterialEditWidget::setExtendedIdentificationReadOnly(bool readOnly) {
	for (QWidget * w : std::initializer_list<QWidget *>{ m_samplingMethod, m_frostDamageCheck, m_hatching, m_dbTypes }) {
		w->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
		// Changing the policy does not take away a focus already held, so it is cleared too;
		// otherwise the keyboard could still change the value.
		w->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
		if (readOnly)
			w->clearFocus();
	}
	// the list's check boxes also answer the keyboard and the viewport's clicks
	m_dbTypes->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
	for (int r = 0; r < m_dbTypes->count(); ++r) {
		QListWidgetItem * item = m_dbTypes->item(r);
		// Taking away the checkable flag stops the toggling but keeps the check state, so the
		// marks stay visible and are read correctly by a store.
		item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsUserCheckable : item->flags() | Qt::ItemIsUserCheckable);
	}
	// These widgets and the fields below have a read-only mode of their own, in which text in the
	// Qt fields can still be selected and copied.
	for (Wendle::LanguageStringEditWidget1 * w : m_extendedTexts)
		w->setReadOnly(readOnly);
	for (NoteEdit & n : m_extendedNotes)
		n.edit->setReadOnly(readOnly);
	for (QLineEdit * e : m_extendedLines)
		e->setReadOnly(readOnly);
	for (QSpinBox * s : m_extendedNumbers)
		s->setReadOnly(readOnly);
	m_lineEditMaterialImage->setReadOnly(readOnly);
}


// Reaches the one-line language widgets alone. The notes hold a single language and take up a new
// m_languageId in updateExtendedIdentification().
void VlrMaterialEditWidget::setExtendedIdentificationLanguage() {
	for (Wendle::LanguageStringEditWidget1 * w : m_extendedTexts)
		w->initLanguages(m_languageId, m_thirdLanguageId, true);
}
