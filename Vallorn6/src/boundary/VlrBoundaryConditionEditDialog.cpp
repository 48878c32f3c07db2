/*
 * Lets the user edit one boundary condition in a modal dialog and writes the result back only
 * after OK and passed checks. The constructor builds the form first, then one page per type plus
 * two pages for special type and kind pairs, and last connects the slots by object name. edit()
 * selects type and kind, fills the pages from the condition, runs the dialog and lets the page in
 * use store its input. A change of type refills the list of kinds, a change of either swaps the
 * page and refits the window. m_currentKinds carries the chosen kind of each type through all of
 * this, also from one edit() call to the next.
 */
#include "VlrBoundaryConditionEditDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrBoundaryConditionWidgetAirConvection.h"
#include "VlrBoundaryConditionWidgetHeatCond.h"
#include "VlrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "VlrBoundaryConditionWidgetLongWaveRadiation.h"
#include "VlrBoundaryConditionWidgetShortWaveRadiation.h"
#include "VlrBoundaryConditionWidgetSolutionContact.h"
#include "VlrBoundaryConditionWidgetVOCDiffusion.h"
#include "VlrBoundaryConditionWidgetVapDiff.h"
#include "VlrBoundaryConditionWidgetWaterContact.h"
#include "VlrBoundaryConditionWidgetWindDrivenRain.h"
#include "VlrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"
#include "VlrProjectHandler.h"
#include "VlrScheduleChooser.h"
#include "VlrKeywordText.h"
#include "VlrVerticalScrollArea.h"

using VALLORN::BoundaryCond;

namespace {

/*! Room a window manager's frame and title bar take beside the dialog on the screen. */
const QSize FRAME_ALLOWANCE(20, 40);


} // namespace


VlrBoundaryConditionEditDialog::VlrBoundaryConditionEditDialog(QWidget * parent) :
	QDialog(parent)
{
	// Must come first: everything below uses the widgets made here, and connectSlotsByName() finds
	// them by the object names set here.
	setupForm();
	m_comboBoxType->blockSignals(true);
	// Items are added in the order of the enumeration, so the index in the combo box is the type
	// itself. edit() and accept() rely on this when they take currentIndex() as the type.
	for (int t = 0; t < BoundaryCond::NUM_C; ++t)
		VlrKeywordText::addItem(m_comboBoxType, "BoundaryCond::condition_t", t);
	m_comboBoxType->blockSignals(false);
	m_comboBoxKind->setEnabled(false);

	// Each type needs an entry: edit() fills m_pages from 0 to NUM_C - 1 without a null test. A
	// new type also needs a case in allowedKinds() and a start value in m_currentKinds.
	m_pages[BoundaryCond::C_HeatConduction] = new VlrBoundaryConditionWidgetHeatCond(this);
	m_pages[BoundaryCond::C_VaporDiffusion] = new VlrBoundaryConditionWidgetVapDiff(this);
	m_pages[BoundaryCond::C_WindDrivenRain] = new VlrBoundaryConditionWidgetWindDrivenRain(this);
	m_pages[BoundaryCond::C_ShortWaveRadiation] = new VlrBoundaryConditionWidgetShortWaveRadiation(this);
	m_pages[BoundaryCond::C_LongWaveRadiation] = new VlrBoundaryConditionWidgetLongWaveRadiation(this);
	m_pages[BoundaryCond::C_WaterContact] = new VlrBoundaryConditionWidgetWaterContact(this);
	m_pages[BoundaryCond::C_AirConvection] = new VlrBoundaryConditionWidgetAirConvection(this);
	m_pages[BoundaryCond::C_VOCDiffusion] = new VlrBoundaryConditionWidgetVOCDiffusion(this);
	m_pages[BoundaryCond::C_SolutionContact] = new VlrBoundaryConditionWidgetSolutionContact(this);
	// Keyed by type and kind together, because the same kind under another type must still lead to
	// that type's own page.
	m_extraPages[std::make_pair(int(BoundaryCond::C_HeatConduction), int(BoundaryCond::K_PipeCollectorModel))] =
		new VlrBoundaryConditionWidgetHeatCondPipeModel(this);
	m_extraPages[std::make_pair(int(BoundaryCond::C_WindDrivenRain), int(BoundaryCond::K_ASHRAE160RainModel))] =
		new VlrBoundaryConditionWidgetWindDrivenRainASHRAE160(this);
	// The stack takes over the pages as their parent. They are later selected by pointer, so their
	// order in the stack does not matter.
	for (VlrBoundaryConditionAbstractWidget * page : m_pages)
		m_stackedWidget->addWidget(page);
	for (const auto & extra : m_extraPages)
		m_stackedWidget->addWidget(extra.second);
	for (int i = 0; i < m_stackedWidget->count(); ++i)
		if (m_stackedWidget->widget(i)->layout() != nullptr)
			m_stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);
	m_stackedWidget->setContentsMargins(0, 0, 0, 0);

	// Start kinds, used when the user switches to a type that the condition did not have. Each one
	// is in the allowedKinds() list of its type. Without an entry, operator[] would insert 0, and
	// the choice would no longer be a deliberate one.
	m_currentKinds = { { BoundaryCond::C_HeatConduction, BoundaryCond::K_Exchange },
					   { BoundaryCond::C_VaporDiffusion, BoundaryCond::K_Exchange },
					   { BoundaryCond::C_WindDrivenRain, BoundaryCond::K_StandardRainModel },
					   { BoundaryCond::C_ShortWaveRadiation, BoundaryCond::K_StandardRadiationModel },
					   { BoundaryCond::C_LongWaveRadiation, BoundaryCond::K_LongWaveComponents },
					   { BoundaryCond::C_WaterContact, BoundaryCond::K_SurfaceValue },
					   { BoundaryCond::C_AirConvection, BoundaryCond::K_Exchange },
					   { BoundaryCond::C_VOCDiffusion, BoundaryCond::K_Exchange },
					   { BoundaryCond::C_SolutionContact, BoundaryCond::K_SurfaceValue } };
	m_scheduleChooser = new VlrScheduleChooser(m_comboBoxSchedule, m_pushButtonEditSchedule, this);
	// Connects on_comboBoxType_currentIndexChanged and on_comboBoxKind_currentIndexChanged to the
	// child widgets named comboBoxType and comboBoxKind. Renaming a widget or a slot on one side
	// only breaks the connection without a compile error.
	QMetaObject::connectSlotsByName(this);
}


// Nothing to delete by hand: the form's widgets and the pages hang in the dialog's Qt object tree
// and go with it.
VlrBoundaryConditionEditDialog::~VlrBoundaryConditionEditDialog() = default;


void VlrBoundaryConditionEditDialog::setupForm() {
	setObjectName("VlrBoundaryConditionEditDialog");
	resize(843, 593);
	setWindowTitle(tr("Boundary condition"));
	QVBoxLayout * top = new QVBoxLayout(this);
	top->setObjectName("verticalLayout_2");
	m_groupBoxSpecification = new QGroupBox(tr("Specification"), this);
	m_groupBoxSpecification->setObjectName("groupBoxSpecification");
	QGridLayout * grid = new QGridLayout(m_groupBoxSpecification);
	grid->setObjectName("gridLayout");
	auto label = [this, grid](const char * name, const QString & text, int row, int col) {
		QLabel * l = new QLabel(text, m_groupBoxSpecification);
		l->setObjectName(name);
		grid->addWidget(l, row, col);
	};
	label("labelName", tr("Name:"), 0, 0);
	m_lineEditName = new QLineEdit(m_groupBoxSpecification);
	m_lineEditName->setObjectName("lineEditName");
	grid->addWidget(m_lineEditName, 0, 1, 1, 3);
	label("labelType", tr("Type:"), 1, 0);
	m_comboBoxType = new QComboBox(m_groupBoxSpecification);
	m_comboBoxType->setObjectName("comboBoxType");
	// type and kind each on a row of their own: the kinds' long texts need the whole width
	m_comboBoxType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	grid->addWidget(m_comboBoxType, 1, 1, 1, 3);
	label("labelKind", tr("Kind:"), 2, 0);
	m_comboBoxKind = new QComboBox(m_groupBoxSpecification);
	m_comboBoxKind->setObjectName("comboBoxKind");
	m_comboBoxKind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	// The size hint follows the current items, so each refill of the kinds may change the width
	// the dialog asks for.
	m_comboBoxKind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	grid->addWidget(m_comboBoxKind, 2, 1, 1, 3);
	grid->setColumnStretch(1, 1);
	label("label", tr("Schedule:"), 3, 0);
	QHBoxLayout * scheduleLayout = new QHBoxLayout;
	scheduleLayout->setObjectName("horizontalLayout");
	m_comboBoxSchedule = new QComboBox(m_groupBoxSpecification);
	m_comboBoxSchedule->setObjectName("comboBoxSchedule");
	// The user may type a schedule name. NoInsert keeps typed text out of the list, and accept()
	// refuses a name that is not known.
	m_comboBoxSchedule->setEditable(true);
	m_comboBoxSchedule->setInsertPolicy(QComboBox::NoInsert);
	m_comboBoxSchedule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	scheduleLayout->addWidget(m_comboBoxSchedule);
	m_pushButtonEditSchedule = new QPushButton(tr("Edit..."), m_groupBoxSpecification);
	m_pushButtonEditSchedule->setObjectName("pushButtonEditSchedule");
	// Push buttons in a QDialog are auto-default unless told otherwise; this keeps the Return key
	// from opening the schedule editor instead of confirming the dialog.
	m_pushButtonEditSchedule->setAutoDefault(false);
	scheduleLayout->addWidget(m_pushButtonEditSchedule);
	grid->addLayout(scheduleLayout, 3, 1, 1, 3);
	top->addWidget(m_groupBoxSpecification);
	// the page scrolls up and down where the screen is lower than the page
	m_pageArea = new VlrVerticalScrollArea(this);
	m_pageArea->setObjectName("scrollAreaPage");
	// Made without a parent because setWidget() below hands it to the scroll area, which then owns
	// it.
	m_stackedWidget = new QStackedWidget;
	m_stackedWidget->setObjectName("stackedWidget");
	m_pageArea->setWidget(m_stackedWidget);
	// The stretch of 1 gives spare height to the page, while the specification group and the
	// buttons keep theirs.
	top->addWidget(m_pageArea, 1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	top->addWidget(m_buttonBox);
	// OK goes to this class's accept(), which checks the input first; Cancel goes straight to
	// QDialog::reject.
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrBoundaryConditionEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}


// The first kind in a list is also the fallback when the remembered kind is not allowed, so the
// order matters beyond display. An unknown type, such as -1 from an empty combo box, gives an
// empty list, which disables the choice of kind.
std::vector<int> VlrBoundaryConditionEditDialog::allowedKinds(int type) {
	switch (type) {
		case BoundaryCond::C_HeatConduction:
			return { BoundaryCond::K_SurfaceValue, BoundaryCond::K_ImposedFlux, BoundaryCond::K_Exchange,
					 BoundaryCond::K_ExchangeVelocity, BoundaryCond::K_PipeCollectorModel };
		case BoundaryCond::C_VaporDiffusion:
			return { BoundaryCond::K_Exchange, BoundaryCond::K_ExchangeVelocity };
		case BoundaryCond::C_WindDrivenRain:
			return { BoundaryCond::K_ImposedFlux, BoundaryCond::K_StandardRainModel, BoundaryCond::K_ASHRAE160RainModel };
		case BoundaryCond::C_ShortWaveRadiation:
			return { BoundaryCond::K_ImposedFlux, BoundaryCond::K_StandardRadiationModel };
		case BoundaryCond::C_LongWaveRadiation:
			return { BoundaryCond::K_ImposedFlux, BoundaryCond::K_LongWaveComponents };
		case BoundaryCond::C_WaterContact:
		case BoundaryCond::C_SolutionContact:
			return { BoundaryCond::K_ImposedFlux, BoundaryCond::K_SurfaceValue, BoundaryCond::K_HydrostaticProfile };
		case BoundaryCond::C_AirConvection:
		case BoundaryCond::C_VOCDiffusion:
			return { BoundaryCond::K_Exchange };
		default:
			return {};
	}
}


// Looks for the exact pair first, then falls back to the type alone: heat conduction with
// K_PipeCollectorModel gives the extra page, heat conduction with K_Exchange gives
// m_pages[C_HeatConduction]. Callers use the result without a null test, so type must lie in 0 to
// NUM_C - 1; the assertion reports a violation in debug builds only.
VlrBoundaryConditionAbstractWidget * VlrBoundaryConditionEditDialog::pageForTypeAndKind(int type, int kind) const {
	VlrBoundaryConditionAbstractWidget * res = nullptr;
	auto it = m_extraPages.find(std::make_pair(type, kind));
	if (it != m_extraPages.end())
		res = it->second;
	else if (type >= 0 && type < BoundaryCond::NUM_C)
		res = m_pages[type];
	Q_ASSERT(res != nullptr);
	return res;
}


// Runs in a fixed order: type and kind, schedule, pages, size, then the modal loop. bc is assigned
// only after exec() returns Accepted, so a cancelled or failed edit leaves the caller's object as
// it was.
bool VlrBoundaryConditionEditDialog::edit(BoundaryCond & bc, int index) {
	m_bc = &bc;
	m_bcIndex = index;
	m_lineEditName->setText(QString::fromStdString(bc.m_name));
	// A condition without a valid type (NUM_C) is shown as heat conduction, which keeps the index
	// into m_pages in range.
	const int type = bc.m_type < BoundaryCond::NUM_C ? int(bc.m_type) : int(BoundaryCond::C_HeatConduction);
	// NUM_K stands for no kind; the kind last remembered for this type then stays selected.
	if (bc.m_kind != BoundaryCond::NUM_K)
		m_currentKinds[type] = bc.m_kind;
	m_comboBoxType->blockSignals(true);
	m_comboBoxType->setCurrentIndex(type);
	// Called by hand with the signal blocked: Qt emits currentIndexChanged only if the index
	// really changes, so a second condition of the same type would otherwise keep the kind list of
	// the previous one.
	on_comboBoxType_currentIndexChanged(type);
	m_comboBoxType->blockSignals(false);

	m_scheduleChooser->fill(bc.m_scheduleName);

	// Every page is filled from the condition. A parameter keyword means another quantity on
	// the page of another type (the exchange coefficient of vapour diffusion is no heat
	// transfer coefficient), so such a page that cannot show it starts from the name alone.
	// What the page of the condition's own type cannot show is an error in the condition:
	// say which condition, and leave it unchanged.
	BoundaryCond nameOnly;
	// Default condition that carries just the name, the second choice for pages of other types.
	nameOnly.m_name = bc.m_name;
	try {
		for (int t = 0; t < BoundaryCond::NUM_C; ++t)
			fillPage(m_pages[t], t == type, bc, nameOnly);
		for (const auto & extra : m_extraPages)
			fillPage(extra.second, extra.first.first == type, bc, nameOnly);
	}
	catch (std::exception & ex) {
		// The dialog is not on the screen yet, so the message belongs to the parent window.
		QMessageBox::critical(parentWidget(), tr("Input error"),
							  tr("The boundary condition '%1' cannot be edited: %2")
							  .arg(QString::fromStdString(bc.m_name), QString::fromStdString(ex.what())));
		m_bc = nullptr;
		return false;
	}
	// filled, the page has its final size: the dialog opens at it
	showPage(m_stackedWidget->currentWidget());

	if (exec() != QDialog::Accepted) {
		m_bc = nullptr;
		return false;
	}

	// Starts from a default condition so that references and parameters of the former type or kind
	// do not survive in the result.
	bc = BoundaryCond();
	bc.m_name = m_lineEditName->text().toStdString();
	// Type and kind must be set before storeInput(), because the page is looked up from these two
	// members.
	bc.m_type = static_cast<BoundaryCond::condition_t>(m_comboBoxType->currentIndex());
	// The kind is read from the item data, not from the index, since each type offers its own
	// selection of kinds. A disabled box means that the type has no kinds, stored as NUM_K.
	bc.m_kind = m_comboBoxKind->isEnabled() ? static_cast<BoundaryCond::kind_t>(m_comboBoxKind->currentData().toInt())
											: BoundaryCond::NUM_K;
	pageForTypeAndKind(bc.m_type, bc.m_kind)->storeInput(bc);
	bc.m_scheduleName = m_scheduleChooser->scheduleName();
	m_bc = nullptr;
	return true;
}


// An exception from a page of the condition's own type passes on to edit(), which reports it. For
// other types it is expected: P_ExchangeCoefficient, for example, is read in s/m on the air
// convection page but in W/m2K on the heat conduction page.
void VlrBoundaryConditionEditDialog::fillPage(VlrBoundaryConditionAbstractWidget * page, bool ownType,
											  const BoundaryCond & bc, const BoundaryCond & nameOnly) {
	if (ownType) {
		page->updateInput(bc);
		return;
	}
	try {
		page->updateInput(bc);
	}
	catch (std::exception &) {
		// Runs outside the try block, so a page that fails even on the name alone still ends in
		// the error message of edit().
		page->updateInput(nameOnly);
	}
}


void VlrBoundaryConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	// Clearing and refilling would otherwise fire the kind slot with passing indices, overwriting
	// the remembered kind and switching pages in between.
	m_comboBoxKind->blockSignals(true);
	m_comboBoxKind->clear();
	for (int kind : allowedKinds(index))
		VlrKeywordText::addItem(m_comboBoxKind, "BoundaryCond::kind_t", kind, kind);
	if (m_comboBoxKind->count() > 0) {
		m_comboBoxKind->setEnabled(true);
		// a kind the type does not allow (from a file, say) gives way to the type's first kind
		int item = m_comboBoxKind->findData(m_currentKinds[index]);
		// Example: if K_SurfaceValue is remembered for air convection, findData() returns -1
		// because only K_Exchange is offered, so item 0 is taken and K_Exchange is remembered
		// below.
		if (item < 0)
			item = 0;
		m_comboBoxKind->setCurrentIndex(item);
		const int kind = m_comboBoxKind->itemData(item).toInt();
		m_currentKinds[index] = kind;
		// Does the work of the kind slot directly, as that slot stays silent while the signals are
		// blocked.
		VlrBoundaryConditionAbstractWidget * page = pageForTypeAndKind(index, kind);
		showPage(page);
		page->kindChanged(kind);
	}
	else
		m_comboBoxKind->setEnabled(false);
	m_comboBoxKind->blockSignals(false);
}


// A stacked layout asks for the largest size among its pages, but leaves out those with the policy
// Ignored. Hence every page except the shown one is set to Ignored, and the policies are set anew
// at each switch.
void VlrBoundaryConditionEditDialog::showPage(QWidget * page) {
	m_stackedWidget->setCurrentWidget(page);
	// the stack's size follows the shown page alone
	for (int i = 0; i < m_stackedWidget->count(); ++i) {
		QWidget * w = m_stackedWidget->widget(i);
		const QSizePolicy::Policy p = w == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
		w->setSizePolicy(p, p);
	}
	m_stackedWidget->updateGeometry();
	fitToPage();
}


void VlrBoundaryConditionEditDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	fitToPage();
}


// Works from the inside out: pending layout requests first, then the stack, the scroll area and
// the dialog's own layout, since each outer size hint builds on the inner ones.
void VlrBoundaryConditionEditDialog::fitToPage() {
	// the size changes still waiting (the style's polish of widgets never shown, combo boxes
	// filled, the page in its scroll area) reach the dialog's layout now: they would widen it
	// once it is shown
	ensurePolished();
	// The null receiver delivers the layout requests of all objects in this thread, not just those
	// of the dialog.
	for (int pass = 0; pass < 3; ++pass)
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	m_stackedWidget->layout()->activate();
	m_pageArea->updateGeometry();
	layout()->activate();
	// the whole page where the screen has room for it, else as high as the screen allows
	QSize s(std::max(width(), sizeHint().width()), sizeHint().height());
	// Example: a width of 843, a size hint of 700 x 1200 and 1280 x 800 available on the screen
	// give 843 x 1200, cut to 843 x 760 by the limit of 1260 x 760. The minimum size hint is
	// applied last and so wins over the screen limit.
	if (const QScreen * sc = screen())
		s = s.boundedTo(sc->availableGeometry().size() - FRAME_ALLOWANCE).expandedTo(minimumSizeHint());
	resize(s);
}


void VlrBoundaryConditionEditDialog::on_comboBoxKind_currentIndexChanged(int index) {
	// An index of -1 means that no item is selected, so there is no kind to read.
	if (index < 0)
		return;
	const int type = m_comboBoxType->currentIndex();
	const int kind = m_comboBoxKind->itemData(index).toInt();
	// Remembered per type, so switching to another type and back restores this choice.
	m_currentKinds[type] = kind;
	VlrBoundaryConditionAbstractWidget * page = pageForTypeAndKind(type, kind);
	showPage(page);
	page->kindChanged(kind);
}


void VlrBoundaryConditionEditDialog::inputError(const QString & text) {
	QMessageBox::critical(this, tr("Input error"), text, QMessageBox::Ok);
}


// Each failed check returns without calling QDialog::accept(), which keeps the dialog open with
// the input intact. edit() therefore stores only input that has passed the checks for name, page
// and schedule.
void VlrBoundaryConditionEditDialog::accept() {
	const std::string name = m_lineEditName->text().toStdString();
	if (name.empty()) {
		inputError(tr("Please enter an ID name!"));
		m_lineEditName->selectAll();
		m_lineEditName->setFocus();
		return;
	}
	const std::vector<BoundaryCond> & bcList = VlrProjectHandler::instance().project().conditions.boundaryConditions;
	// The condition's own entry is skipped so that it may keep its name: with m_bcIndex 2, entry 2
	// is not compared. With -1 no entry is skipped.
	for (unsigned int i = 0; i < bcList.size(); ++i)
		if (int(i) != m_bcIndex && bcList[i].m_name == name) {
			inputError(tr("The ID name '%1' exists already. Please select a different ID name!")
					   .arg(m_lineEditName->text().trimmed()));
			m_lineEditName->selectAll();
			m_lineEditName->setFocus();
			return;
		}
	const int type = m_comboBoxType->currentIndex();
	const int kind = m_comboBoxKind->currentIndex() < 0 ? 0 : m_comboBoxKind->currentData().toInt();
	// Only the page in use is checked, as only that page will store its input. No message is shown
	// here; telling the user is left to the page.
	if (!pageForTypeAndKind(type, kind)->checkInput())
		return;
	if (!m_scheduleChooser->isKnown()) {
		inputError(tr("There is no schedule with the ID name '%1' defined.").arg(m_scheduleChooser->text()));
		m_comboBoxSchedule->setFocus();
		return;
	}
	QDialog::accept();
}
