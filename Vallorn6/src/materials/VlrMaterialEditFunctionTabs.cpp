/*	The function pages of the material edit widget: one function editor per material section,
	the function type boxes, and the choice of the type that the material's data define.
*/
#include "VlrMaterialEditWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>

#include <KOR_Exception.h>

#include "VlrMaterialChartTableWidget.h"

namespace {

typedef VlrMaterialChartTableWidget CTW;

// One entry of a type box. The text is only marked for translation here and gets translated when
// setupFunctionTabs fills the box; the type goes along as item data. Selections are looked up by
// this type and not by position, so entries may be reordered without touching the selection code.
struct ComboItem {
	const char *	text;
	int				type;
};

/*! Items of the type boxes per page (empty list: no box). */
const std::vector<ComboItem> & comboItems(int page) {
	// The outer index is the page number, so the lists must stand in the same order as the pages
	// in PAGE_NAMES. The empty lists hold the places of thermal storage and Kirchhoff potential;
	// dropping one would shift the items of each page behind it.
	static const std::vector<ComboItem> ITEMS[VlrMaterialEditWidget::NUM_FP] = {
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No transport"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture-dependent: linear"), CTW::MFT_ThermalConductivityLinear },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture-dependent spline"), CTW::MFT_ThermalConductivityMoisture },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Temperature-dependent spline"), CTW::MFT_ThermalConductivityTemperature } },
		{},
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No moisture storage"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture retention spline"), CTW::MFT_MoistureStoragePc },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Sorption isotherm"), CTW::MFT_MoistureStorageRH } },
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No vapour transport"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Kv moisture-dependent spline"), CTW::MFT_VaporPermeability },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "µ relative humidity dependent spline"), CTW::MFT_VaporResistanceFactor },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Kv moisture-dependent: linear"), CTW::MFT_VaporPermeabilityStandard } },
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No liquid transport"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Liquid conductivity moisture-dependent spline"), CTW::MFT_LiquidConductivity },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Liquid diffusivity moisture-dependent spline"), CTW::MFT_LiquidDiffusivity } },
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No air transport"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture dependent linear model"), CTW::MFT_AirPermeabilityLinear },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture dependent spline"), CTW::MFT_AirPermeability } },
		{},
		{ { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "No ice calculation"), CTW::MFT_NoModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Default ice calculation"), CTW::MFT_UnfrozenWaterModel },
		  { QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Given mwu(T) function"), CTW::MFT_UnfrozenWaterSpline } }
	};
	// The page is not range checked; it must lie between 0 and NUM_FP - 1.
	return ITEMS[page];
}

// Title and object names of one page. A null combo name means that the page gets no type box, and
// setupFunctionTabs then does not ask comboItems for it.
struct PageNames {
	const char * title;
	const char * tab;
	const char * combo;
	const char * editor;
};

// the titles on two lines: the row of all pages fits the dialog on a laptop screen
const PageNames PAGE_NAMES[VlrMaterialEditWidget::NUM_FP] = {
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Thermal\ntransport"), "tabThermalTransport", "comboBoxThermalTransportType", "widgetThermalTransport" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Thermal\nstorage"), "tabThermalStorage", nullptr, "widgetThermalStorage" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Moisture\nstorage"), "tabMoistureStorage", "comboBoxMoistureStorageType", "widgetMoistureStorage" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Vapour\ntransport"), "tabVaporTransport", "comboBoxVaporTransportType", "widgetVaporTransport" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Liquid\ntransport"), "tabLiquidTransport", "comboBoxLiquidTransportType", "widgetLiquidTransport" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Air\ntransport"), "tabAirTransport", "comboBoxAirTransportType", "widgetAirTransport" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Kirchhoff\npotential"), "tabKirchhoffPotential", nullptr, "widgetKirchhoffPotential" },
	{ QT_TRANSLATE_NOOP("VlrMaterialEditWidget", "Ice"), "tabIce", "comboBoxIceCalculationType", "widgetIceCalculation" }
};

/*! Keyword of the function a type edits, for messages. */
QString functionKeyword(int type) {
	// Names the function in the notation of the material data. invalidFunctionMessage uses it, so
	// the user can find the faulty function by its keyword.
	switch (type) {
		case CTW::MFT_AirPermeability:					return "Kg(Theta_l)";
		case CTW::MFT_ThermalConductivityMoisture:		return "lambda(Theta_l)";
		case CTW::MFT_ThermalConductivityTemperature:	return "lambda(T)";
		case CTW::MFT_MoistureStoragePc:				return "Theta_l(pC)_de / pC(Theta_l)_de";
		case CTW::MFT_MoistureStorageRH:				return "Theta_l(RH)";
		case CTW::MFT_UnfrozenWaterSpline:				return "mwu(T)";
		case CTW::MFT_LiquidConductivity:				return "lgKl(Theta_l)";
		case CTW::MFT_LiquidDiffusivity:				return "lgDl(Theta_l)";
		case CTW::MFT_VaporPermeability:				return "lgKv(Theta_l)";
		case CTW::MFT_VaporResistanceFactor:			return "mew(RH)";
		case CTW::MFT_InnerEnergy:						return "u(T)";
		// Types without a keyword of their own here, such as the linear models, get the caption of
		// the chart widget.
		default:										return VlrMaterialChartTableWidget::functionTypeCaption(type);
	}
}

} // namespace


// Makes the entry with this type current and returns its position. A type that the box does not
// offer gives -1: the box then shows no entry, and selectAndApply leaves the editor alone. Signals
// are not blocked, so a changed position also runs onFunctionTypeSelected.
int selectComboItemByData(QComboBox * combo, int type) {
	const int position = combo->findData(type, Qt::UserRole, Qt::MatchExactly);
	combo->update();
	combo->setCurrentIndex(position);
	return position;
}


// Selects the type that stands highest in the box, whatever its place in the list of candidates.
// On the thermal transport page the moisture spline is at position 2 and the temperature spline at
// 3, so a material with both gets 2. Types that the box lacks are skipped; with no match or an
// empty list the result is -1 and no entry is current.
int selectFirstComboItemByData(QComboBox * combo, const std::vector<int> & types) {
	int position = -1;
	for (int t : types) {
		const int p = combo->findData(t, Qt::UserRole, Qt::MatchExactly);
		if (p >= 0 && (position < 0 || p < position))
			position = p;
	}
	combo->update();
	combo->setCurrentIndex(position);
	return position;
}


// Builds one tab per page and fills m_functionEditors and m_functionCombos, which the other
// methods index by page. The constructor calls it once, after the identification page is in place,
// so the function pages follow it. It has to run before a material is set or the read-only state
// changes, because both use these pointers without creating them.
void VlrMaterialEditWidget::setupFunctionTabs() {
	for (int page = 0; page < NUM_FP; ++page) {
		const PageNames & n = PAGE_NAMES[page];
		QWidget * tab = new QWidget(m_tabWidget);
		tab->setObjectName(n.tab);
		QGridLayout * grid = new QGridLayout(tab);
		m_functionEditors[page] = new VlrMaterialChartTableWidget(tab);
		m_functionEditors[page]->setObjectName(n.editor);
		// Null marks a page without a type box; code that walks over all pages has to test for it.
		m_functionCombos[page] = nullptr;
		if (n.combo != nullptr) {
			QComboBox * combo = new QComboBox(tab);
			combo->setObjectName(n.combo);
			{
				// A combo box makes its first added item current and signals that. Blocking the
				// signal, and connecting only after the box is filled, keeps a type from being
				// applied while the widget is still under construction.
				const QSignalBlocker block(combo);
				for (const ComboItem & item : comboItems(page))
					combo->addItem(QCoreApplication::translate("VlrMaterialEditWidget", item.text), item.type);
			}
			m_functionCombos[page] = combo;
			grid->addWidget(new QLabel(tr("Function type:"), tab), 0, 0);
			grid->addWidget(combo, 0, 1);
			grid->setColumnStretch(1, 1);
			grid->addWidget(m_functionEditors[page], 1, 0, 1, 2);
			grid->setRowStretch(1, 1);
			// The page is captured by value, since the loop variable is gone by the time the
			// signal arrives. All boxes share one handler, which learns from it which page to
			// serve.
			connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
					[this, page]() { onFunctionTypeSelected(page); });
		}
		else if (page == FP_ThermalStorage) {
			QWidget * selection = new QWidget(tab);
			selection->setObjectName("widgetThermalStorageSelection");
			QHBoxLayout * h = new QHBoxLayout(selection);
			h->setContentsMargins(0, 0, 0, 0);
			m_radioThermalStorageNoModel = new QRadioButton(tr("No model"), selection);
			m_radioThermalStorageNoModel->setObjectName("radioButtonThermalStorageNoModel");
			// Checked before the connection below is made, so the starting state does not run the
			// handler.
			m_radioThermalStorageNoModel->setChecked(true);
			m_radioThermalStorageFunction = new QRadioButton(tr("u(T) function"), selection);
			m_radioThermalStorageFunction->setObjectName("radioButtonThermalStorageFunction");
			h->addWidget(m_radioThermalStorageNoModel);
			h->addWidget(m_radioThermalStorageFunction);
			grid->addWidget(selection, 0, 1);
			grid->addItem(new QSpacerItem(737, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
			grid->addWidget(m_functionEditors[page], 1, 0, 1, 3);
			grid->setRowStretch(1, 1);
			// One connection is enough for two buttons: radio buttons with the same parent exclude
			// each other, so each switch toggles the function button exactly once.
			connect(m_radioThermalStorageFunction, &QRadioButton::toggled, this, &VlrMaterialEditWidget::onThermalStorageModelToggled);
		}
		else
			grid->addWidget(m_functionEditors[page], 0, 0);
		m_tabWidget->addTab(tab, tr(n.title));
		// All editors report to the same three slots. These renew the check result and the
		// Kirchhoff potential page, which has to follow changes made on the other pages.
		connect(m_functionEditors[page], &VlrMaterialChartTableWidget::dataChanged, this, &VlrMaterialEditWidget::onMaterialFunctionChanged);
		connect(m_functionEditors[page], &VlrMaterialChartTableWidget::modelRemoved, this, &VlrMaterialEditWidget::onModelRemoved);
		connect(m_functionEditors[page], &VlrMaterialChartTableWidget::modelCreated, this, &VlrMaterialEditWidget::onModelCreated);
	}
	// The Kirchhoff potential is display only; it is refreshed from the material and not edited by
	// the user.
	m_functionEditors[FP_KirchhoffPotential]->setReadOnly(true);
}


// Locks or unlocks editors, type boxes and the thermal storage buttons together. The Kirchhoff
// potential page is the exception: with readOnly false it still stays locked, while the other
// seven editors become editable.
void VlrMaterialEditWidget::setFunctionEditorsReadOnly(bool readOnly) {
	for (int page = 0; page < NUM_FP; ++page) {
		m_functionEditors[page]->setReadOnly(readOnly || page == FP_KirchhoffPotential);
		if (m_functionCombos[page] != nullptr)
			m_functionCombos[page]->setEnabled(!readOnly);
	}
	m_radioThermalStorageNoModel->setEnabled(!readOnly);
	m_radioThermalStorageFunction->setEnabled(!readOnly);
}


// Hands the type at this box position to the editor of the page, together with the material it
// works on. When setFunctionType returns false the editor has not taken the type, and the box goes
// back to the type the editor really has, so that both agree. A negative position changes nothing.
// Use it only for pages with a type box.
void VlrMaterialEditWidget::selectAndApply(FunctionPage page, int position) {
	QComboBox * combo = m_functionCombos[page];
	if (position < 0)
		return;
	const int type = combo->itemData(position).toInt();
	VlrMaterialChartTableWidget * editor = m_functionEditors[page];
	if (editor->setFunctionType(&m_material, VlrMaterialChartTableWidget::MaterialFunctionType(type)))
		return;
	// Without the blocker, setting the box back would signal a new choice and lead through
	// onFunctionTypeSelected into this method again.
	const QSignalBlocker block(combo);
	combo->setCurrentIndex(combo->findData(int(editor->functionType()), Qt::UserRole, Qt::MatchExactly));
}


// Runs when the current entry of a box changes, by the user or by the select functions above. The
// check is renewed without a report, as the type may have changed the material.
void VlrMaterialEditWidget::onFunctionTypeSelected(int page) {
	selectAndApply(FunctionPage(page), m_functionCombos[page]->currentIndex());
	updateCheckButton(false);
}


// Derives the type of each page from the data and flags of m_material and applies it; updateInputs
// calls it last. The type is applied directly after each selection, because a box whose position
// stays the same sends no signal although the material behind it is a new one.
void VlrMaterialEditWidget::updateFunctionEditors() {
	const int flags = m_material.m_identification.m_flags;
	updateThermalTransportEditor();

	// The page has no stored type: a non-empty u(T) function is what selects the function model.
	const bool uT = !m_material.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T].empty();
	{
		// Checking a button would otherwise run onThermalStorageModelToggled. The lines below set
		// type and visibility themselves.
		const QSignalBlocker b1(m_radioThermalStorageNoModel);
		const QSignalBlocker b2(m_radioThermalStorageFunction);
		(uT ? m_radioThermalStorageFunction : m_radioThermalStorageNoModel)->setChecked(true);
	}
	m_functionEditors[FP_ThermalStorage]->setFunctionType(&m_material, uT ? CTW::MFT_InnerEnergy : CTW::MFT_NoModel);
	m_functionEditors[FP_ThermalStorage]->setVisible(uT);

	updateMoistureStorageEditor();

	// Only the first set of moisture transport data is looked at.
	const MM::MoistureTransport & mt = m_material.m_moistureTransport[0];
	// The order of the tests is the precedence: the vapour tight flag beats all functions, and the
	// Kv spline beats the µ spline. A material with both splines is shown with the Kv spline.
	// Without flag and splines the linear Kv model remains.
	int vapor = CTW::MFT_VaporPermeabilityStandard;
	if (flags & MM::MaterialIdentification::VAPOR_TIGHT)
		vapor = CTW::MFT_NoModel;
	else if (!mt.m_functions[MM::MoistureTransport::F_lgKv_Thetal].empty())
		vapor = CTW::MFT_VaporPermeability;
	else if (!mt.m_functions[MM::MoistureTransport::F_mew_RH].empty())
		vapor = CTW::MFT_VaporResistanceFactor;
	selectAndApply(FP_VaporTransport, selectComboItemByData(m_functionCombos[FP_VaporTransport], vapor));

	// Air and water tight materials have no liquid transport, even if they hold functions.
	// Otherwise conductivity goes before diffusivity. Unlike vapour, there is no linear model to
	// fall back on, so a material without either function also gets "No liquid transport".
	int liquid = CTW::MFT_NoModel;
	if (flags & (MM::MaterialIdentification::AIR | MM::MaterialIdentification::WATER_TIGHT))
		liquid = CTW::MFT_NoModel;
	else if (!mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].empty())
		liquid = CTW::MFT_LiquidConductivity;
	else if (!mt.m_functions[MM::MoistureTransport::F_lgDl_Thetal].empty())
		liquid = CTW::MFT_LiquidDiffusivity;
	selectAndApply(FP_LiquidTransport, selectComboItemByData(m_functionCombos[FP_LiquidTransport], liquid));

	m_functionEditors[FP_KirchhoffPotential]->setFunctionType(&m_material, CTW::MFT_KirchhoffPotential);
	updateAirTransportEditor();
	updateIceCalculationEditor();
}


// The model is not read from the functions here but taken from prepareCalculation, which runs on
// the material's own first data set. If it throws, the page shows "No transport".
void VlrMaterialEditWidget::updateThermalTransportEditor() {
	std::vector<int> candidates{ CTW::MFT_NoModel };
	try {
		MM::ThermalTransport & tt = m_material.m_thermalTransport[0];
		tt.prepareCalculation(m_material, 0);
		switch (tt.m_model) {
			case MM::ThermalTransport::MODEL_THETAL:	candidates = { CTW::MFT_ThermalConductivityMoisture }; break;
			case MM::ThermalTransport::MODEL_T:			candidates = { CTW::MFT_ThermalConductivityTemperature }; break;
			// Both splines exist, but the box can show just one. selectFirstComboItemByData takes
			// the moisture spline, which stands higher in the box.
			case MM::ThermalTransport::MODEL_THETAL_T:
				candidates = { CTW::MFT_ThermalConductivityMoisture, CTW::MFT_ThermalConductivityTemperature }; break;
			case MM::ThermalTransport::MODEL_LINEAR:	candidates = { CTW::MFT_ThermalConductivityLinear }; break;
			default:									break;
		}
	}
	catch (KOR::Exception &) {
		candidates = { CTW::MFT_NoModel };
	}
	selectAndApply(FP_ThermalTransport, selectFirstComboItemByData(m_functionCombos[FP_ThermalTransport], candidates));
}


// Selects the retention spline or the sorption isotherm by the storage type that the preparation
// finds. Any other type, or an exception, gives "No moisture storage".
void VlrMaterialEditWidget::updateMoistureStorageEditor() {
	int type = CTW::MFT_NoModel;
	try {
		// on a copy: the preparation extends a storage pair that ends dry
		MM::Material prepared = m_material;
		MM::MoistureStorage & ms = prepared.m_moistureStorage;
		ms.prepareCalculation(prepared, true);
		if (ms.m_type == MM::MoistureStorage::ST_PC_SPLINE)
			type = CTW::MFT_MoistureStoragePc;
		else if (ms.m_type == MM::MoistureStorage::ST_RH_SPLINE)
			type = CTW::MFT_MoistureStorageRH;
	}
	catch (KOR::Exception &) {
		type = CTW::MFT_NoModel;
	}
	selectAndApply(FP_MoistureStorage, selectComboItemByData(m_functionCombos[FP_MoistureStorage], type));
}


// Works like the thermal transport page: the prepared model decides between spline and linear, and
// a failed preparation or another model means no air transport.
void VlrMaterialEditWidget::updateAirTransportEditor() {
	int type = CTW::MFT_NoModel;
	try {
		MM::AirTransport & at = m_material.m_airTransport[0];
		at.prepareCalculation(m_material, 0);
		if (at.m_model == MM::AirTransport::MODEL_SPLINE)
			type = CTW::MFT_AirPermeability;
		else if (at.m_model == MM::AirTransport::MODEL_LINEAR)
			type = CTW::MFT_AirPermeabilityLinear;
	}
	catch (KOR::Exception &) {
		type = CTW::MFT_NoModel;
	}
	selectAndApply(FP_AirTransport, selectComboItemByData(m_functionCombos[FP_AirTransport], type));
}


// Ice calculation depends on moisture storage: if the storage cannot be prepared, the page shows
// "No ice calculation". If it can, a given mwu(T) function selects the spline and its absence the
// default model. The preparation again runs on a copy, so m_material keeps its data.
void VlrMaterialEditWidget::updateIceCalculationEditor() {
	int type = CTW::MFT_NoModel;
	try {
		MM::Material prepared = m_material;
		MM::MoistureStorage & ms = prepared.m_moistureStorage;
		ms.prepareCalculation(prepared, true);
		type = ms.hasMwuFunction() ? CTW::MFT_UnfrozenWaterSpline : CTW::MFT_UnfrozenWaterModel;
	}
	catch (KOR::Exception &) {
		type = CTW::MFT_NoModel;
	}
	selectAndApply(FP_Ice, selectComboItemByData(m_functionCombos[FP_Ice], type));
}


// Applies the choice of the radio buttons and hides the empty editor for "No model".
// updateFunctionEditors does the same steps when a material is loaded.
void VlrMaterialEditWidget::onThermalStorageModelToggled() {
	VlrMaterialChartTableWidget * editor = m_functionEditors[FP_ThermalStorage];
	const bool function = m_radioThermalStorageFunction->isChecked();
	editor->setFunctionType(&m_material, function ? CTW::MFT_InnerEnergy : CTW::MFT_NoModel);
	editor->setVisible(function);
	updateCheckButton(false);
}


// Returns a message for the first page, in page order, whose editor holds invalid values, and an
// empty string if there is none.
QString VlrMaterialEditWidget::invalidFunctionMessage() const {
	for (const VlrMaterialChartTableWidget * editor : m_functionEditors)
		if (editor->hasInvalidFunction())
			return tr("The values of the function %1 are not valid: %2")
				.arg(functionKeyword(editor->functionType()), editor->invalidFunctionMessage());
	// An empty result tells the caller that no editor reported an invalid function.
	return QString();
}


// The argument is not needed: whichever function changed, the check and the Kirchhoff potential
// are renewed as a whole.
void VlrMaterialEditWidget::onMaterialFunctionChanged(int) {
	updateCheckButton(false);
	m_functionEditors[FP_KirchhoffPotential]->updateFromMaterial();
}


// Same follow-up as for changed values, since a removed model affects the check and the potential
// too.
void VlrMaterialEditWidget::onModelRemoved(int) {
	updateCheckButton(false);
	m_functionEditors[FP_KirchhoffPotential]->updateFromMaterial();
}


// Brings the rest of the widget in line after an editor has created a function.
void VlrMaterialEditWidget::onModelCreated(int function) {
	// a created base parameter (KG) or a new liquid function shows on the other pages too
	updateBasicParameterTable();
	if (function == CTW::MFT_LiquidConductivity) {
		QComboBox * combo = m_functionCombos[FP_LiquidTransport];
		// The box only has to show the new function. An unblocked change would apply the type to
		// the liquid page's editor once more.
		const QSignalBlocker block(combo);
		combo->setCurrentIndex(combo->findData(int(CTW::MFT_LiquidConductivity)));
	}
	updateCheckButton(false);
	m_functionEditors[FP_KirchhoffPotential]->updateFromMaterial();
}
