/*
 * Lets the user edit one interface in a modal dialog and turn a standard one into a detailed one.
 * edit() loads the interface into the widgets with populateUi(), runs the dialog and, once
 * accept() has let it close, writes the widgets back with storeInput(). The type box picks the
 * page shown in the stack, and that page holds the input specific to the type, so loading and
 * storing also pass through the page widgets. m_interface and m_index describe the interface being
 * edited and are set before the dialog runs, because the checks and the conversion read them.
 */
#include "VlrInterfaceEditDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <ZELM_ClimateDataLoader.h>

#include <VALLORN_ClimateModelData.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelBase.h>
#include <VALLORN_Project.h>

#include <Wendle_ContentsComboBox.h>
#include <Wendle_StackedWidgetResizable.h>
#include <Wendle_ValueInputComboBox.h>

#include "VlrInterfaceConversion.h"
#include "VlrInterfaceData.h"
#include "VlrInterfaceEditWidgetDetailed.h"
#include "VlrInterfaceEditWidgetExternal.h"
#include "VlrInterfaceEditWidgetGround.h"
#include "VlrInterfaceEditWidgetIndoor.h"
#include "VlrInterfaceEditWidgetOutdoor.h"
#include "VlrInterfacePageUtils.h"
#include "VlrLocaleAwareToDouble.h"
#include "VlrProjectHandler.h"
#include "VlrScreenFit.h"
#include "VlrScrollAreaWheelGuard.h"
#include "VlrVerticalScrollArea.h"
#include "VlrUndoAddListItem.h"
#include "VlrKeywordText.h"

using VALLORN::Interface;

namespace {

const char * const FUNC_POPULATE = "[VlrInterfaceEditDialog::populateUi]";
const char * const FUNC_CONVERT = "[VlrInterfaceEditDialog::on_pushButtonConvertToDetailed_clicked]";
// Both angles are in degrees and match presets filled in by the constructor: 270 is west, 90 is a
// vertical wall.
const double DEFAULT_ORIENTATION = 270;
const double DEFAULT_INCLINATION = 90;
/*! The size the dialog opens with and its smallest size, both bounded by the screen. */
const QSize DEFAULT_SIZE(1150, 900);
const QSize MINIMUM_SIZE(800, 600);

/*! The side that an interface type faces. */
int sideOfType(int type) {
	// Serves two callers: the type slot presets the side box with it, and storeInput() falls back
	// to it when that box has no selection. Detailed and external interfaces both take the default
	// branch.
	switch (type) {
		case Interface::IT_EngineeringIndoor:	return Interface::OS_SideIndoor;
		case Interface::IT_EngineeringOutdoor:	return Interface::OS_SideOutdoor;
		case Interface::IT_GroundContact:		return Interface::OS_SideGround;
		default:								return Interface::OS_SideOther;
	}
}

/*! The angle of a typed number; a preset text ("90° (east)") is no number, its value counts. */
double angleOf(const Wendle::ValueInputComboBox * combo) {
	bool ok = false;
	const double typed = localeAwareToDouble(combo->currentText(), &ok);
	return ok ? typed : combo->value();
}

} // namespace


VlrInterfaceEditDialog::VlrInterfaceEditDialog(QWidget * parent) :
	QDialog(parent)
{
	// The widgets and their object names must exist before the boxes are filled and before
	// connectSlotsByName() searches for them.
	setupForm();
	m_labelTypeDescription->setText(QString());
	// Later code finds the items by their data (findData, currentData) and not by their position,
	// so each item has to carry its enum value.
	for (int t = 0; t < Interface::NUM_IT; ++t)
		VlrKeywordText::addItem(m_comboBoxType, "Interface::type_t", t, t);
	for (int s = 0; s < Interface::NUM_OS; ++s)
		VlrKeywordText::addItem(m_comboBoxOtherSideType, "Interface::otherSideType_t", s, s);
	m_comboBoxOtherSideType->setCurrentIndex(4);
	m_comboBoxOtherSideType->setEnabled(false);
	m_comboBoxOrientation->addItem(tr("0° (north)"), 0.0);
	m_comboBoxOrientation->addItem(tr("90° (east)"), 90.0);
	m_comboBoxOrientation->addItem(tr("180° (south)"), 180.0);
	m_comboBoxOrientation->addItem(tr("270° (west)"), 270.0);
	// An editable combo box completes typed text from its items by default; a typed 9 would become
	// the 90° preset. Without a completer the user's number stays as typed.
	m_comboBoxOrientation->setCompleter(nullptr);
	m_comboBoxInclination->addItem(tr("0° (facing upwards, roof)"), 0.0);
	m_comboBoxInclination->addItem(tr("90° (vertical, wall)"), 90.0);
	m_comboBoxInclination->addItem(tr("180° (facing downwards)"), 180.0);
	m_comboBoxInclination->setCompleter(nullptr);
	// angles read in degrees from radians: twelve digits hide the round-off
	m_comboBoxOrientation->setFormat('g', 12);
	m_comboBoxInclination->setFormat('g', 12);
	// Connects the on_<objectName>_<signal> slots. It comes after the boxes are filled, since
	// adding the first item already changes the current index and would run the type slot on a
	// half-filled dialog.
	QMetaObject::connectSlotsByName(this);
	sizeDialog();
}


VlrInterfaceEditDialog::~VlrInterfaceEditDialog() = default;


// Builds the form as a grid: specification, surface properties, type page and button row from top
// to bottom. The object names are part of the behaviour, because the automatic slot connection
// matches them; renaming comboBoxType or pushButtonConvertToDetailed would silently disconnect its
// slot.
void VlrInterfaceEditDialog::setupForm() {
	setObjectName("VlrInterfaceEditDialog");
	resize(1057, 580);
	setWindowTitle(tr("Interface/Boundary condition"));
	QGridLayout * grid = new QGridLayout(this);

	QGroupBox * spec = new QGroupBox(tr("Specification"), this);
	spec->setObjectName("groupBoxSpecification");
	QGridLayout * specGrid = new QGridLayout(spec);
	QLabel * labelName = new QLabel(tr("Name:"), spec);
	labelName->setObjectName("labelName");
	specGrid->addWidget(labelName, 0, 0);
	m_lineEditName = new QLineEdit(spec);
	m_lineEditName->setObjectName("lineEditName");
	specGrid->addWidget(m_lineEditName, 0, 1);
	QLabel * labelType = new QLabel(tr("Type:"), spec);
	labelType->setObjectName("labelType");
	specGrid->addWidget(labelType, 1, 0);
	// as wide as its longest type
	m_comboBoxType = new Wendle::ContentsComboBox(spec);
	m_comboBoxType->setObjectName("comboBoxType");
	specGrid->addWidget(m_comboBoxType, 1, 1);
	m_labelTypeDescription = new QLabel(tr("TextLabel"), spec);
	m_labelTypeDescription->setObjectName("labelTypeDescription");
	specGrid->addWidget(m_labelTypeDescription, 2, 1);
	specGrid->setColumnStretch(1, 1);
	grid->addWidget(spec, 0, 0, 1, 3);

	m_groupBoxSurfaceProperties = new QGroupBox(tr("Surface Properties"), this);
	m_groupBoxSurfaceProperties->setObjectName("groupBoxSurfaceProperties");
	QGridLayout * surfGrid = new QGridLayout(m_groupBoxSurfaceProperties);
	// Adds one labelled row to the surface grid and returns its box. It uses
	// m_groupBoxSurfaceProperties as parent, so the group box must have been created before the
	// first call.
	auto valueCombo = [this, surfGrid](int row, const char * labelName, const QString & text, const char * name) {
		QLabel * l = new QLabel(text, m_groupBoxSurfaceProperties);
		l->setObjectName(labelName);
		surfGrid->addWidget(l, row, 0);
		Wendle::ValueInputComboBox * c = new Wendle::ValueInputComboBox(m_groupBoxSurfaceProperties);
		c->setObjectName(name);
		c->setEditable(true);
		// Pressing Enter on a typed angle must not add it to the presets.
		c->setInsertPolicy(QComboBox::NoInsert);
		surfGrid->addWidget(c, row, 1);
		return c;
	};
	m_comboBoxOrientation = valueCombo(0, "label_6", tr("Orientation [0–360°]:"), "comboBoxOrientation");
	m_comboBoxInclination = valueCombo(1, "label_7", tr("Inclination [0–180°]:"), "comboBoxInclination");
	QLabel * labelSide = new QLabel(tr("Ambient side type"), m_groupBoxSurfaceProperties);
	labelSide->setObjectName("label");
	surfGrid->addWidget(labelSide, 2, 0);
	m_comboBoxOtherSideType = new QComboBox(m_groupBoxSurfaceProperties);
	m_comboBoxOtherSideType->setObjectName("comboBoxOtherSideType");
	surfGrid->addWidget(m_comboBoxOtherSideType, 2, 1);
	surfGrid->setColumnStretch(1, 1);
	grid->addWidget(m_groupBoxSurfaceProperties, 1, 0, 1, 3);

	// the type page scrolls where the dialog is smaller than the page needs (small screens):
	// the page always keeps its minimum size, word-wrapped texts and charts included
	// (up and down only: the dialog is at least as wide as the page)
	m_scrollAreaType = new VlrVerticalScrollArea(this);
	m_scrollAreaType->setObjectName("scrollAreaInterfaceType");
	m_stackedWidget = new Wendle::StackedWidgetResizable(m_scrollAreaType);
	m_stackedWidget->setObjectName("stackedWidgetInterfaceType");
	m_stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	m_stackedWidget->layout()->setContentsMargins(0, 0, 0, 0);
	grid->addWidget(m_scrollAreaType, 2, 0, 1, 3);
	struct PageDef { const char * page; int type; };
	const PageDef defs[] = {
		{ "widgetInterfaceIndoor", Interface::IT_EngineeringIndoor },
		{ "widgetInterfaceGround", Interface::IT_GroundContact },
		{ "widgetInterfaceOutdoor", Interface::IT_EngineeringOutdoor },
		{ "widgetInterfaceDetailed", Interface::IT_Detailed },
		{ "widgetInterfaceExternal", Interface::IT_External } };
	for (const PageDef & d : defs) {
		// the pages sit in the stack itself: the stack asks them (not a container) for their
		// height, and a page that is not shown asks for none
		VlrInterfaceEditWidgetBase * page = nullptr;
		// An entry of defs that has no case of its own here ends up with the external page, so a
		// new type needs both an entry and a case.
		switch (d.type) {
			case Interface::IT_EngineeringIndoor:	page = new VlrInterfaceEditWidgetIndoor(m_stackedWidget); break;
			case Interface::IT_GroundContact:		page = new VlrInterfaceEditWidgetGround(m_stackedWidget); break;
			case Interface::IT_EngineeringOutdoor:	page = new VlrInterfaceEditWidgetOutdoor(m_stackedWidget); break;
			case Interface::IT_Detailed:			page = new VlrInterfaceEditWidgetDetailed(m_stackedWidget); break;
			default:								page = new VlrInterfaceEditWidgetExternal(m_stackedWidget); break;
		}
		page->setObjectName(d.page);
		// The index comes from the stack and is recorded in both directions, so the order of defs
		// can change without touching the type slot or storeInput().
		const int index = m_stackedWidget->addWidget(page);
		m_pages[d.type] = page;
		m_typeToPage[d.type] = index;
		m_pageToType[index] = d.type;
	}
	m_stackedWidget->setCurrentIndex(1);
	m_scrollAreaType->setWidget(m_stackedWidget);
	// the wheel scrolls the page; the presets, numbers and sliders on it change only when focused
	new VlrScrollAreaWheelGuard(m_scrollAreaType);

	m_pushButtonConvertToDetailed = new QPushButton(tr("Convert to detailed model"), this);
	m_pushButtonConvertToDetailed->setObjectName("pushButtonConvertToDetailed");
	grid->addWidget(m_pushButtonConvertToDetailed, 3, 0);
	grid->addItem(new QSpacerItem(497, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	// OK closes the dialog only when the accept() override finds the input usable; Cancel closes
	// it without any check.
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrInterfaceEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VlrInterfaceEditDialog::reject);
	grid->addWidget(m_buttonBox, 3, 2);
	// Spare height goes to the row of the type page, while the other rows keep their natural
	// height.
	grid->setRowStretch(2, 1);
	setTabOrder(m_lineEditName, m_comboBoxType);
	setTabOrder(m_comboBoxType, m_comboBoxOrientation);
	setTabOrder(m_comboBoxOrientation, m_comboBoxInclination);
}


void VlrInterfaceEditDialog::sizeDialog() {
	QScreen * screen = VlrScreenFit::screenOfWidget(this);
	// The 40 pixels leave room around the dialog on the screen. Without a known screen the default
	// size stands in for the available area, so neither bound below is reduced.
	const QSize avail = screen != nullptr ? screen->availableGeometry().size() - QSize(40, 40)
										  : DEFAULT_SIZE;
	// room for the largest climate page with its charts where the screen has it; on smaller
	// screens the dialog takes the screen and the type page scrolls up and down; its width
	// never goes below what the page shown needs (the layout keeps to it)
	setMinimumHeight(MINIMUM_SIZE.boundedTo(avail).height());
	// With 1024 x 768 available, avail is 984 x 728: the dialog opens at that size and its minimum
	// height stays 600. With 640 x 480 available, both the opening height and the minimum height
	// drop to 440.
	resize(DEFAULT_SIZE.boundedTo(avail));
}


VlrInterfaceEditWidgetBase * VlrInterfaceEditDialog::pageOfType(int type) const {
	// Looks up with find() because operator[] would insert a null page for an unknown type, and is
	// not allowed in a const method.
	auto it = m_pages.find(type);
	return it == m_pages.end() ? nullptr : it->second;
}


// The sequence is load, run, store. iface is the caller's object, so a caller that wants undo
// passes in a copy and pushes its own command when true comes back.
bool VlrInterfaceEditDialog::edit(Interface & iface, int index) {
	m_interface = &iface;
	// checkInput() skips this index when it looks for duplicate names. For -1 no list entry is
	// skipped, so a new interface must differ from all existing ones.
	m_index = index;
	populateUi(iface);
	const bool accepted = exec() == QDialog::Accepted;
	if (accepted) {
		// The dialog is already hidden at this point, so storeInput() must not depend on widgets
		// being visible on the screen.
		storeInput(iface);
		// accept() made sure that the model of the stored settings can be set up
		iface.setInterfaceModel();
	}
	// The pointer must not outlive the call, since iface may be a local variable of the caller.
	// While it is null, accept() and the conversion start from a default Interface.
	m_interface = nullptr;
	return accepted;
}


void VlrInterfaceEditDialog::populateUi(const Interface & iface) {
	// All pages are loaded and not just the one for the current type. The dialog can be run
	// several times, and a page left out would still show values of the previous interface when
	// the user switches to its type.
	for (int type : { Interface::IT_Detailed, Interface::IT_External, Interface::IT_EngineeringOutdoor,
					  Interface::IT_GroundContact, Interface::IT_EngineeringIndoor })
		m_pages[type]->populateUi(iface);
	m_lineEditName->setText(QString::fromStdString(iface.m_name));
	int type = iface.m_type;
	// Type values above IT_External have no page here and are shown as an outdoor interface. The
	// second fallback below does the same for a type that the box does not list.
	if (type > Interface::IT_External)
		type = Interface::IT_EngineeringOutdoor;
	// The type slot is called by hand further down. With signals on it would run twice when the
	// index changes, and without the direct call it would not run at all when the index stays the
	// same.
	m_comboBoxType->blockSignals(true);
	int index = m_comboBoxType->findData(type);
	if (index == -1)
		index = m_comboBoxType->findData(int(Interface::IT_EngineeringOutdoor));
	m_comboBoxType->setCurrentIndex(index);
	m_comboBoxType->blockSignals(false);
	on_comboBoxType_currentIndexChanged(index);
	// Must come after the type slot, which sets the side box to the side implied by the type. The
	// side stored in the interface then replaces that preset; a value unknown to the box leaves
	// the preset in place.
	const int side = m_comboBoxOtherSideType->findData(int(iface.m_otherSideType));
	if (side != -1) {
		m_comboBoxOtherSideType->blockSignals(true);
		m_comboBoxOtherSideType->setCurrentIndex(side);
		m_comboBoxOtherSideType->blockSignals(false);
	}
	// An exception while reading the angles is logged and not passed on, so the dialog still opens
	// for such an interface.
	try {
		m_comboBoxOrientation->setFromParameter(iface.m_para[Interface::P_Orientation], "Deg", DEFAULT_ORIENTATION);
		m_comboBoxInclination->setFromParameter(iface.m_para[Interface::P_Inclination], "Deg", DEFAULT_INCLINATION);
	}
	catch (KOR::Exception & ex) {
		VlrInterfacePage::logInvalidData(ex, VlrInterfacePage::MSG_INVALID_UNIT, FUNC_POPULATE);
	}
}


// Keeps everything that depends on the type in step: page, convert button, surface group, side box
// and description. It reads the type from the item data and ignores the index argument, so
// populateUi() can call it directly.
void VlrInterfaceEditDialog::on_comboBoxType_currentIndexChanged(int) {
	const int t = m_comboBoxType->currentData().toInt();
	auto page = m_typeToPage.find(t);
	// A type without a page shows the detailed page, whose index setupForm() has always recorded.
	m_stackedWidget->setCurrentIndex(page != m_typeToPage.end() ? page->second : m_typeToPage[Interface::IT_Detailed]);
	// Only the two engineering types and ground contact can be converted; a detailed or external
	// interface leaves the button disabled.
	m_pushButtonConvertToDetailed->setEnabled(t == Interface::IT_EngineeringIndoor || t == Interface::IT_EngineeringOutdoor ||
											  t == Interface::IT_GroundContact);
	m_groupBoxSurfaceProperties->setVisible(t == Interface::IT_EngineeringOutdoor || t == Interface::IT_Detailed);
	m_comboBoxOtherSideType->setEnabled(t == Interface::IT_Detailed);
	// Every change of type discards the side chosen before. Only for a detailed interface can the
	// user then pick another one, as the box is disabled for the other types.
	m_comboBoxOtherSideType->setCurrentIndex(m_comboBoxOtherSideType->findData(sideOfType(t)));
	m_labelTypeDescription->setText(VlrInterfaceData::basicTypeName(t));
}


void VlrInterfaceEditDialog::on_comboBoxOtherSideType_currentIndexChanged(int) {
}


void VlrInterfaceEditDialog::inputError(const QString & text) {
	QMessageBox::critical(this, tr("Input error"), text);
}


// Returns at the first problem, with the messages for the name shown here and the focus put back
// on the name field. It changes no interface data, which allows accept() and the conversion to
// call it repeatedly.
bool VlrInterfaceEditDialog::checkInput() {
	// Taking the focus away from the field being edited makes it finish its edit, so the checks
	// below see the final value.
	m_buttonBox->button(QDialogButtonBox::Ok)->setFocus();
	const QString name = m_lineEditName->text();
	if (name.isEmpty()) {
		inputError(tr("Please enter an ID name!"));
		m_lineEditName->setFocus();
		return false;
	}
	// Assignments refer to interfaces by name, so two interfaces with one name could not be told
	// apart.
	const std::vector<Interface> & list = VlrProjectHandler::instance().project().conditions.interfaces;
	for (unsigned int i = 0; i < list.size(); ++i) {
		if (int(i) == m_index)
			continue;
		if (list[i].m_name == name.toStdString()) {
			inputError(tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
			m_lineEditName->setFocus();
			return false;
		}
	}
	// isVisibleTo() tells whether the group would show if the dialog did. A group hidden by the
	// type slot is therefore not checked, and its leftover angles cannot block OK.
	if (m_groupBoxSurfaceProperties->isVisibleTo(this)) {
		// Both limits count as valid, so 0 and 360 pass and 361 does not.
		if (!m_comboBoxOrientation->check(0, 360, true, true, tr("Orientation angle out of range.")))
			return false;
		if (!m_comboBoxInclination->check(0, 180, true, true, tr("Inclination angle out of range.")))
			return false;
	}
	// The pages of the two engineering types and of ground contact check their own input; for the
	// other types the checks above decide.
	const int t = m_comboBoxType->currentData().toInt();
	if (t == Interface::IT_EngineeringIndoor || t == Interface::IT_EngineeringOutdoor || t == Interface::IT_GroundContact)
		return m_pages[t]->checkInput();
	return true;
}


// Rebuilds the interface from the widgets: first the general fields, then a reset of all the
// settings that depend on the type, then the input of the page shown and the angles. It may run
// more than once for one OK, on a trial copy and on the real interface, so it must give the same
// result each time.
void VlrInterfaceEditDialog::storeInput(Interface & iface) {
	iface.m_name = m_lineEditName->text().toStdString();
	// The type follows the page shown, so the stored type and the page that stores its input
	// agree. The type box is asked only if the page index is unknown.
	auto shown = m_pageToType.find(m_stackedWidget->currentIndex());
	const int type = shown != m_pageToType.end() ? shown->second : m_comboBoxType->currentData().toInt();
	iface.m_type = Interface::type_t(type);
	const int sideIndex = m_comboBoxOtherSideType->currentIndex();
	iface.m_otherSideType = Interface::otherSideType_t(sideIndex == -1 ? sideOfType(type)
																	   : m_comboBoxOtherSideType->itemData(sideIndex).toInt());
	// Clears what another type may have left behind, such as indoor parameters after a switch to
	// outdoor. A page must therefore write back everything that should survive.
	iface.m_bcReferences.clear();
	for (KOR::Parameter & p : iface.m_para)
		p.clear();
	for (KOR::Flag & f : iface.m_flag)
		f.clear();
	// The NUM_ values lie past the last real choice and mean that no climate type is selected,
	// until the page sets the one it stands for.
	iface.m_climateTypeIndoor = Interface::NUM_CTI;
	iface.m_climateTypeOutdoor = Interface::NUM_CTO;
	iface.m_climateTypeGround = Interface::NUM_CTG;
	iface.m_indoorWTAType = Interface::NUM_WTA;
	if (VlrInterfaceEditWidgetBase * page = pageOfType(type))
		page->storeInput(iface);
	// This also has to work from edit() after the dialog has closed. isVisible() would be false
	// there and the angles, cleared above, would be lost; isVisibleTo(this) still reports whether
	// the type uses the group.
	if (m_groupBoxSurfaceProperties->isVisibleTo(this)) {
		iface.m_para[Interface::P_Orientation].set(VlrInterfacePage::paraName(Interface::P_Orientation),
												   angleOf(m_comboBoxOrientation), "Deg");
		iface.m_para[Interface::P_Inclination].set(VlrInterfacePage::paraName(Interface::P_Inclination),
												   angleOf(m_comboBoxInclination), "Deg");
	}
}


// Closes the dialog only if the widgets give an interface whose model can be set up. The test runs
// on a copy, so a failure leaves the edited interface as it was and the user can correct the
// input.
void VlrInterfaceEditDialog::accept() {
	if (!checkInput())
		return;
	// the interface must carry a working climate model: the solver and the condition lists
	// read its generated conditions
	Interface trial = m_interface ? *m_interface : Interface();
	storeInput(trial);
	try {
		trial.setInterfaceModel();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, tr("Input error"), QString::fromStdString(ex.what()));
		return;
	}
	QDialog::accept();
}


// Works in stages: generate the detailed interface and its conditions in local objects, write
// climate files if the model needs them, then add the conditions to the project and close the
// dialog. Each early return lies before the first change to the project lists or to the edited
// interface, so a failed conversion leaves both as they were.
void VlrInterfaceEditDialog::on_pushButtonConvertToDetailed_clicked() {
	const QString title = tr("Generating indoor climate data files");
	if (!checkInput())
		return;
	// Converts what the widgets show now, including edits not yet confirmed with OK.
	Interface source = m_interface ? *m_interface : Interface();
	storeInput(source);
	Interface target;
	std::vector<VALLORN::BoundaryCond> bcs;
	std::vector<VALLORN::ClimateCond> ccs;
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	try {
		Interface::generateDetailedInterface(source, target, bcs, ccs);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		QMessageBox::critical(this, title, QString::fromStdString(ex.what()));
		return;
	}
	// Without a model or without model data there is nothing to generate, and the conversion goes
	// straight to naming and adding the conditions.
	VALLORN::ClimateModelDataBase * climateData =
		target.interfaceModel() ? target.interfaceModel()->m_climateModelData.get() : nullptr;
	const bool needsFiles = climateData != nullptr && !climateData->needsNoGeneration(ccs, nullptr, VALLORN::ClimateDataExport());
	if (needsFiles) {
		// The climate directory is placed beside the project file, so an unsaved project has no
		// place for it.
		if (handler.projectFile().isEmpty()) {
			QMessageBox::critical(this, title, tr("The project file needs to be saved first, in order to determine save location "
												  "for indoor climate data files to be generated. Please save the project first!"));
			return;
		}
		const KOR::Path climateFile = handler.replacePathPlaceholders(handler.project().init.climateDataFilePath);
		if (!climateFile.isValid() || !climateFile.exists()) {
			QMessageBox::critical(this, title, tr("Generation of indoor climate data requires a climate data file. "
												  "Please select a weather file first in the location settings!"));
			return;
		}
		ZELM::ClimateDataLoader climate;
		try {
			climate.readClimateData(climateFile, false);
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			QMessageBox::critical(this, title, tr("Error reading climate data file. Please select a valid weather file first "
												  "in the location settings!"));
			return;
		}
		// A project file models/wall.x gives the directory models/climate.
		const QString climateDir = QFileInfo(handler.projectFile()).absoluteDir().filePath("climate");
		// mkpath() would fail here as well; testing first allows a message that names the cause.
		if (QFileInfo(climateDir).exists() && !QFileInfo(climateDir).isDir()) {
			QMessageBox::critical(this, title, tr("Cannot create directory '%1' for CCD climate data. A file already exists with "
												  "this name. Please rename the file first!").arg(climateDir));
			return;
		}
		// mkpath() also succeeds when the directory already exists, so repeated conversions share
		// it.
		if (!QDir().mkpath(climateDir)) {
			QMessageBox::critical(this, title, tr("Cannot create directory '%1' for CCD climate data (maybe missing "
												  "permissions?).").arg(climateDir));
			return;
		}
		if (!climateData->hasRequiredClimateConds(ccs, true)) {
			QMessageBox::critical(this, title, tr("Cannot create necessary climate data!"));
			return;
		}
		// the files go into a fresh directory first: a failure leaves none behind
		QTemporaryDir scratch(QDir(climateDir).filePath(".generated-XXXXXX"));
		// Stays false unless generation and moving both succeed; error then holds the text for the
		// user.
		bool written = false;
		QString error;
		try {
			// An invalid scratch directory skips the generation and ends in the general error text
			// below.
			written = scratch.isValid() &&
					  target.interfaceModel()->completeClimateData(ccs, &climate, true,
																   VALLORN::ClimateDataExport{ scratch.path().toStdString(), true });
			if (!written)
				error = tr("Error creating climate data for WTA model, climate conditions not correctly generated from climate model.");
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			error = QString::fromStdString(ex.msgStack());
		}
		// The names are settled before the files are moved, since moveGeneratedFiles() works from
		// ccs. The same step follows in the branch without files, so that new conditions do not
		// clash with existing ones either way.
		VlrInterfaceConversion::makeGeneratedNamesUnique(target, bcs, ccs, handler.project().conditions);
		// Must happen while scratch is alive: its destructor deletes the directory together with
		// whatever is still in it.
		if (written && !VlrInterfaceConversion::moveGeneratedFiles(ccs, scratch.path(), climateDir, error))
			written = false;
		if (!written) {
			KOR::message(error.toStdString(), KOR::MSG_ERROR, FUNC_CONVERT, 0);
			QMessageBox::critical(this, title, error);
			return;
		}
		QMessageBox::information(this, title, tr("Climate data files for indoor temperature and relative humidity have been "
												 "created in directory '%1'").arg(climateDir));
	}
	else
		VlrInterfaceConversion::makeGeneratedNamesUnique(target, bcs, ccs, handler.project().conditions);
	// Every condition becomes an undo step of its own. Two climate and three boundary conditions
	// give five steps, and the interface itself is left to the caller of edit().
	for (const VALLORN::ClimateCond & cc : ccs)
		(new VlrUndoAddListItem(tr("Created climate condition '%1'").arg(QString::fromStdString(cc.m_name)), cc))->push();
	for (const VALLORN::BoundaryCond & bc : bcs)
		(new VlrUndoAddListItem(tr("Created boundary condition '%1'").arg(QString::fromStdString(bc.m_name)), bc))->push();
	if (m_interface) {
		*m_interface = target;
		// accept() and edit() read the widgets again. Without reloading them, the old standard
		// interface would be stored over the converted one.
		populateUi(*m_interface);
	}
	else
		populateUi(target);
	QMessageBox::information(this, tr("Conversion complete"),
							 tr("Detailed interface including required boundary and climate conditions has been created."));
	// Runs the normal checks once more, now on the detailed interface.
	accept();
}
