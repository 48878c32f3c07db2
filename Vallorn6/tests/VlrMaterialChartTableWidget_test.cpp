/*	The material function editor as a user drives it: cell edits through the delegate, rows
	inserted and removed, value pairs pasted from the clipboard, default functions created
	(and refused without the base parameters they need), the Dl -> Kl conversion, the unfrozen
	water model, and the choice of the function types on the pages of the material editor.
*/
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_LinearSpline.h>

#include <MM_ConvertDlToKl.h>
#include <MM_KeywordList.h>
#include <MM_Material.h>

#include <Plv_Chart.h>
#include <Plv_ChartAxis.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialChartTableWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialEditWidget.h"

using VallornGuiTest::answerNextMessageBox;
using VallornGuiTest::watchNextMessageBox;
typedef VlrMaterialChartTableWidget CTW;

namespace {

const char * const DL_BRICK = VALLORN_SOURCE_DIR "/externals/simulationmodel/tests/data/materials/DlBrick_43.m6";
const char * const CLAY_BRICK_FILE = VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6";

MM::Material readMaterial(const char * path) {
	MM::Material m;
	m.read(KOR::Path(path));
	return m;
}

/*! A brick with every base parameter the default functions use and no functions. */
MM::Material plainBrick() { return brickWithBaseParameters(); }

/*! The cell texts of a table, row by row, "x;y". */
QStringList cells(const QTableWidget * t) {
	QStringList rows;
	for (int r = 0; r < t->rowCount(); ++r)
		rows << t->item(r, 0)->text() + ";" + t->item(r, 1)->text();
	return rows;
}

std::vector<double> xs(const KOR::LinearSpline & s) { return s.x(); }
std::vector<double> ys(const KOR::LinearSpline & s) { return s.y(); }

KOR::LinearSpline & lgKl(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal]; }
KOR::LinearSpline & lgDl(MM::Material & m) { return m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgDl_Thetal]; }

} // namespace


// ---- presentation and default functions per type ----

struct CreateCase {
	const char *		name;
	CTW::MaterialFunctionType type;
	QString				xHeader;
	QString				yHeader;
	std::vector<double>	x;		///< the default function, computed here from the brick's parameters
	std::vector<double>	y;
};

std::ostream & operator<<(std::ostream & os, const CreateCase & c) { return os << c.name; }

class FunctionCreate : public ::testing::TestWithParam<CreateCase> {};

TEST_P(FunctionCreate, showsHeadersCreatesTheDefaultAndWritesIt) {
	const CreateCase & c = GetParam();
	MM::Material m = plainBrick();
	CTW w;
	w.resize(900, 500);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, c.type));
	EXPECT_EQ(w.m_labelFunctionType->text(), CTW::functionTypeCaption(c.type));
	EXPECT_TRUE(w.m_pushButtonCreateModel->isEnabled());
	EXPECT_FALSE(w.m_pushButtonRemoveModel->isEnabled());
	EXPECT_FALSE(w.m_pushButtonClean->isEnabled());
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_FALSE(w.m_spinBoxRowCount[0]->isEnabled());

	QSignalSpy created(&w, &CTW::modelCreated);
	QTest::mouseClick(w.m_pushButtonCreateModel, Qt::LeftButton);
	ASSERT_EQ(created.count(), 1);
	EXPECT_EQ(created.at(0).at(0).toInt(), int(c.type));
	ASSERT_EQ(w.m_table[0]->rowCount(), int(c.x.size()));
	EXPECT_EQ(w.m_table[0]->horizontalHeaderItem(0)->text(), c.xHeader);
	EXPECT_EQ(w.m_table[0]->horizontalHeaderItem(1)->text(), c.yHeader);
	EXPECT_FALSE(w.m_pushButtonCreateModel->isEnabled());
	EXPECT_TRUE(w.m_pushButtonRemoveModel->isEnabled());
	EXPECT_TRUE(w.m_pushButtonClean->isEnabled());
	EXPECT_TRUE(w.m_table[0]->isEnabled());

	const KOR::LinearSpline * f = nullptr;
	switch (c.type) {
		case CTW::MFT_ThermalConductivityMoisture: f = &m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal]; break;
		case CTW::MFT_ThermalConductivityTemperature: f = &m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_T]; break;
		case CTW::MFT_MoistureStorageRH: f = &m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_RH]; break;
		case CTW::MFT_LiquidConductivity: f = &lgKl(m); break;
		case CTW::MFT_LiquidDiffusivity: f = &lgDl(m); break;
		case CTW::MFT_VaporPermeability: f = &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKv_Thetal]; break;
		case CTW::MFT_VaporResistanceFactor: f = &m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH]; break;
		case CTW::MFT_InnerEnergy: f = &m.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T]; break;
		default: FAIL();
	}
	ASSERT_EQ(f->size(), c.x.size());
	for (std::size_t i = 0; i < c.x.size(); ++i) {
		EXPECT_NEAR(f->x()[i], c.x[i], 1e-12 * (1 + std::fabs(c.x[i])));
		EXPECT_NEAR(f->y()[i], c.y[i], 1e-9 * (1 + std::fabs(c.y[i])));
	}
	if (c.type == CTW::MFT_InnerEnergy) {		// the inverse T(u) is built with u(T)
		EXPECT_EQ(m.m_thermalStorage.m_functions[MM::ThermalStorage::F_T_u].size(), 2u);
	}

	// Remove empties the function and offers Create again
	QSignalSpy removed(&w, &CTW::modelRemoved);
	QTest::mouseClick(w.m_pushButtonRemoveModel, Qt::LeftButton);
	EXPECT_EQ(removed.count(), 1);
	EXPECT_TRUE(f->empty());
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_TRUE(w.m_pushButtonCreateModel->isEnabled());
}

const QString THETA = QString("%1l\n[m%2/m%2]").arg(QChar(0x0398)).arg(QChar(0x00B3));

INSTANTIATE_TEST_SUITE_P(Types, FunctionCreate, ::testing::Values(
	CreateCase{ "lambdaTheta", CTW::MFT_ThermalConductivityMoisture, THETA, QString::fromUtf8("λ\n[W/(m·K)]"),
				{ 0, 0.3 }, { 0.6, 0.6 + 0.56 * 0.3 } },
	CreateCase{ "lambdaT", CTW::MFT_ThermalConductivityTemperature, QString::fromUtf8("T\n[°C]"), QString::fromUtf8("λ\n[W/(m·K)]"),
				{ -40, 23, 80 }, { 0.6, 0.6, 0.6 } },
	CreateCase{ "sorption", CTW::MFT_MoistureStorageRH, QString::fromUtf8("RH\n[–]"), THETA, { 0, 1 }, { 0, 0.3 } },
	CreateCase{ "lgKl", CTW::MFT_LiquidConductivity, THETA, "Kl\n[log(s)]", { 0, 0.3 }, { -20, -8 } },
	CreateCase{ "lgDl", CTW::MFT_LiquidDiffusivity, THETA, QString::fromUtf8("Dl\n[log(m²/s)]"), { 0, 0.3 }, { -20, -5 } },
	CreateCase{ "lgKv", CTW::MFT_VaporPermeability, THETA, "Kv\n[log(s)]",
				{ 0, 0.35 }, { -20, std::log10(2.662e-5 / (461.89 * 10 * 296.15)) } },
	CreateCase{ "mew", CTW::MFT_VaporResistanceFactor, QString::fromUtf8("RH\n[–]"), QString::fromUtf8("μ\n[–]"), { 0, 1 }, { 10, 10 } },
	CreateCase{ "uT", CTW::MFT_InnerEnergy, "T\n[K]", QString::fromUtf8("U\n[J/m³]"),
				{ 233.15, 353.15 }, { 1800 * 850 * 233.15, 1800 * 850 * 353.15 } }
), [](const ::testing::TestParamInfo<CreateCase> & i) { return std::string(i.param.name); });


// ---- Create refuses defaults made of unset base parameters ----

struct RefusalCase {
	const char *		name;
	CTW::MaterialFunctionType type;
	int					storage;		///< storage parameter removed, -1 none
	int					transport;		///< transport parameter removed, -1 none
	const char *		named;			///< the parameter the box names
};

std::ostream & operator<<(std::ostream & os, const RefusalCase & c) { return os << c.name; }

class FunctionCreateRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FunctionCreateRefusal, namesTheMissingParameterAndChangesNothing) {
	const RefusalCase & c = GetParam();
	MM::Material m = plainBrick();
	if (c.storage >= 0)
		m.m_paraStorage[c.storage].clear();
	if (c.transport >= 0)
		m.m_paraTransport[c.transport].clear();
	CTW w;
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, c.type));
	QSignalSpy created(&w, &CTW::modelCreated);
	const QString text = answerNextMessageBox([&]() { QTest::mouseClick(w.m_pushButtonCreateModel, Qt::LeftButton); },
											  QMessageBox::Ok);
	EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
	EXPECT_EQ(created.count(), 0);
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_TRUE(lgKl(m).empty());
	EXPECT_TRUE(m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKv_Thetal].empty());
	EXPECT_TRUE(m.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T].empty());
	EXPECT_TRUE(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].empty());
}

INSTANTIATE_TEST_SUITE_P(Types, FunctionCreateRefusal, ::testing::Values(
	RefusalCase{ "lgKlWithoutKleff", CTW::MFT_LiquidConductivity, -1, MM::Material::MP_KLEFF, "KLEFF" },
	RefusalCase{ "lgKvWithoutMew", CTW::MFT_VaporPermeability, -1, MM::Material::MP_MEW, "MEW" },
	RefusalCase{ "mewWithoutMew", CTW::MFT_VaporResistanceFactor, -1, MM::Material::MP_MEW, "MEW" },
	RefusalCase{ "retentionWithoutThetaEff", CTW::MFT_MoistureStoragePc, MM::Material::MP_THETA_EFF, -1, "THETA_EFF" },
	RefusalCase{ "lgKvWithoutThetaPor", CTW::MFT_VaporPermeability, MM::Material::MP_THETA_POR, -1, "THETA_POR" },
	RefusalCase{ "uTWithoutRho", CTW::MFT_InnerEnergy, MM::Material::MP_RHO, -1, "RHO" },
	RefusalCase{ "uTWithoutCe", CTW::MFT_InnerEnergy, MM::Material::MP_CE, -1, "CE" }
), [](const ::testing::TestParamInfo<RefusalCase> & i) { return std::string(i.param.name); });


TEST(FunctionEditor, typeLimitsAndModelValues) {
	MM::Material m = plainBrick();
	CTW w;
	w.show();
	// outside the types: caption "Type not valid", refused
	EXPECT_FALSE(w.setFunctionType(&m, CTW::NUM_MFT));
	EXPECT_EQ(w.m_labelFunctionType->text(), "Type not valid");
	// no model hides the editor
	EXPECT_TRUE(w.setFunctionType(&m, CTW::MFT_NoModel));
	EXPECT_FALSE(w.isVisible());
	// the standard vapour permeability from MEW: model values, neither created nor removed
	EXPECT_TRUE(w.setFunctionType(&m, CTW::MFT_VaporPermeabilityStandard));
	EXPECT_TRUE(w.isVisible());
	ASSERT_EQ(w.m_table[0]->rowCount(), 2);
	EXPECT_NEAR(w.m_table[0]->item(0, 1)->text().toDouble(), 2.662e-5 / (461.89 * 10 * 296.15), 1e-16);
	EXPECT_FALSE(w.m_pushButtonCreateModel->isEnabled());
	EXPECT_FALSE(w.m_pushButtonRemoveModel->isEnabled());
	EXPECT_FALSE(w.m_table[0]->isEnabled());
	// the linear air model without KG: an empty table
	EXPECT_TRUE(w.setFunctionType(&m, CTW::MFT_AirPermeabilityLinear));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	// air permeability spline: Create sets KG to 1e-4 s first
	EXPECT_TRUE(w.setFunctionType(&m, CTW::MFT_AirPermeability));
	QTest::mouseClick(w.m_pushButtonCreateModel, Qt::LeftButton);
	EXPECT_DOUBLE_EQ(m.m_paraTransport[MM::Material::MP_KG].m_value, 1e-4);
	EXPECT_EQ(m.m_airTransport[0].m_functions[MM::AirTransport::F_Kg_Thetal].y(), (std::vector<double>{ 1e-4, 0 }));
	// an air tight material refuses air flow data and keeps the former type
	m.m_identification.m_flags |= MM::MaterialIdentification::AIR_TIGHT;
	EXPECT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidDiffusivity));
	EXPECT_FALSE(w.setFunctionType(&m, CTW::MFT_AirPermeability));
	EXPECT_EQ(w.functionType(), CTW::MFT_LiquidDiffusivity);
	// a read-only editor offers nothing
	w.setReadOnly(true);
	EXPECT_FALSE(w.m_pushButtonCreateModel->isEnabled());
}


// ---- rows, cells and clipboard ----

class FunctionTable : public ::testing::Test {
protected:
	void SetUp() override {
		m = plainBrick();
		lgKl(m).setValues({ 0, 0.1, 0.3 }, { -20, -12, -8 });
		w.resize(900, 500);
		w.show();
		ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidConductivity));
	}
	MM::Material m;
	CTW w;
};

TEST_F(FunctionTable, cellEditStoresAndAnIncreasingXIsRequired) {
	QSignalSpy changed(&w, &CTW::dataChanged);
	editCell(w.m_table[0], 1, 1, "-11");
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(ys(lgKl(m)), (std::vector<double>{ -20, -11, -8 }));

	// x not increasing: the table keeps what was typed, the caption says why, the material keeps its function
	editCell(w.m_table[0], 1, 0, "0.5");
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(w.m_table[0]->item(1, 0)->text(), "0.5");
	EXPECT_TRUE(w.hasInvalidFunction());
	EXPECT_TRUE(w.m_labelFunctionType->text().contains("red"));
	EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.1, 0.3 }));

	// mended: written and announced
	editCell(w.m_table[0], 1, 0, "0.2");
	EXPECT_EQ(changed.count(), 2);
	EXPECT_FALSE(w.hasInvalidFunction());
	EXPECT_EQ(w.m_labelFunctionType->text(), CTW::functionTypeCaption(CTW::MFT_LiquidConductivity));
	EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.2, 0.3 }));

	// a text that is no number stays in the cell only
	editCell(w.m_table[0], 0, 1, "abc");
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(ys(lgKl(m))[0], -20);
}

TEST_F(FunctionTable, insertRemoveAndRowCount) {
	QSignalSpy changed(&w, &CTW::dataChanged);
	// insert on row 2 of x = 0, 0.1, 0.3 puts the mean 0.2 between
	w.m_table[0]->setCurrentCell(2, 0);
	ASSERT_TRUE(w.m_toolButtonInsertRow[0]->isEnabled());
	QTest::mouseClick(w.m_toolButtonInsertRow[0], Qt::LeftButton);
	EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.1, 0.2, 0.3 }));
	EXPECT_EQ(ys(lgKl(m)), (std::vector<double>{ -20, -12, -10, -8 }));
	EXPECT_EQ(w.m_table[0]->currentRow(), 2);
	// remove the last row: the selection moves up
	w.m_table[0]->setCurrentCell(3, 0);
	QTest::mouseClick(w.m_toolButtonRemoveRow[0], Qt::LeftButton);
	EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.1, 0.2 }));
	EXPECT_EQ(w.m_table[0]->currentRow(), 2);
	w.m_table[0]->setCurrentCell(1, 0);
	QTest::mouseClick(w.m_toolButtonRemoveRow[0], Qt::LeftButton);
	EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.2 }));
	EXPECT_FALSE(w.m_toolButtonRemoveRow[0]->isEnabled());		// never below two rows
	EXPECT_EQ(changed.count(), 3);
	// raising the row count repeats the last pair (the spline drops the repeated x)
	w.m_spinBoxRowCount[0]->setValue(4);
	EXPECT_EQ(w.m_table[0]->rowCount(), 4);
	EXPECT_EQ(cells(w.m_table[0]).last(), w.m_table[0]->item(1, 0)->text() + ";" + w.m_table[0]->item(1, 1)->text());
	w.m_spinBoxRowCount[0]->setValue(1);
	EXPECT_EQ(w.m_table[0]->rowCount(), 1);
	EXPECT_EQ(changed.count(), 5);
}

struct PasteCase {
	const char *	name;
	const char *	clipboard;
	const char *	error;		///< nullptr: pasted
	std::vector<double> x;
};

std::ostream & operator<<(std::ostream & os, const PasteCase & c) { return os << c.name; }

class FunctionPaste : public FunctionTable, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(FunctionPaste, replacesTheTableOrShowsTheError) {
	const PasteCase & c = GetParam();
	QApplication::clipboard()->setText(c.clipboard);
	if (c.error != nullptr) {
		const QString text = answerNextMessageBox([&]() { QTest::mouseClick(w.m_toolButtonCopyFromClipboard[0], Qt::LeftButton); },
												  QMessageBox::Ok);
		EXPECT_EQ(text, c.error);
		EXPECT_EQ(xs(lgKl(m)), (std::vector<double>{ 0, 0.1, 0.3 }));
	}
	else {
		EXPECT_FALSE(watchNextMessageBox([&]() { QTest::mouseClick(w.m_toolButtonCopyFromClipboard[0], Qt::LeftButton); },
										 QMessageBox::Ok, nullptr, 300).appeared);
		EXPECT_EQ(xs(lgKl(m)), c.x);
		EXPECT_EQ(w.m_table[0]->rowCount(), int(c.x.size()));
	}
}

INSTANTIATE_TEST_SUITE_P(Clipboard, FunctionPaste, ::testing::Values(
	PasteCase{ "onePair", "0\t-20", "Less than 2 value pairs. Text not valid.", {} },
	PasteCase{ "emptyLineSkipped", "0\t-20\n\n0.3\t-8\n", nullptr, { 0, 0.3 } },
	PasteCase{ "semicolons", "0;-20\n0.3;-8", "'0;-20' is not a valid value pair.", {} },
	PasteCase{ "letter", "0\t-20\n0.3\tx", "'x' is not a valid value pair.", {} }
), [](const ::testing::TestParamInfo<PasteCase> & i) { return std::string(i.param.name); });

TEST_F(FunctionTable, copyToClipboardAndCleanUp) {
	QTest::mouseClick(w.m_toolButtonCopyToClipboard[0], Qt::LeftButton);
	EXPECT_EQ(QApplication::clipboard()->text(), "0\t-20\n0.1\t-12\n0.3\t-8\n");
	QTest::mouseClick(w.m_pushButtonCopyData1, Qt::LeftButton);
	EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QString::fromUtf8("Moisture content [m³/m³]\tLiquid conductivity [log(s)]\n0\t-20\n")));
	// Clean up removes the diffusivity and keeps the conductivity
	lgDl(m).setValues({ 0, 0.3 }, { -12, -7 });
	answerNextMessageBox([&]() { QTest::mouseClick(w.m_pushButtonClean, Qt::LeftButton); }, QMessageBox::Yes);
	EXPECT_TRUE(lgDl(m).empty());
	EXPECT_EQ(lgKl(m).size(), 3u);
}


// ---- the storage pair ----

TEST(FunctionEditorStoragePair, secondTableEditsAreStoredAndCompleteMirrors) {
	MM::Material m = plainBrick();
	MM::MoistureStorage & ms = m.m_moistureStorage;
	ms.m_functions[MM::MoistureStorage::F_pC_Thetal_de].setValues({ 0, 0.1, 0.3 }, { 12, 6, 0 });
	CTW w;
	w.resize(900, 600);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStoragePc));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_EQ(w.m_table[1]->rowCount(), 3);
	EXPECT_TRUE(w.m_pushButtonComplete->isEnabled());
	EXPECT_FALSE(w.m_pushButtonCreateModel->isEnabled());

	QSignalSpy changed(&w, &CTW::dataChanged);
	editCell(w.m_table[1], 1, 1, "5");
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(ms.m_functions[MM::MoistureStorage::F_pC_Thetal_de].y(), (std::vector<double>{ 12, 5, 0 }));

	QSignalSpy created(&w, &CTW::modelCreated);
	QTest::mouseClick(w.m_pushButtonComplete, Qt::LeftButton);
	EXPECT_EQ(created.count(), 1);
	EXPECT_EQ(ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].x(), (std::vector<double>{ 0, 5, 12 }));
	EXPECT_EQ(ms.m_functions[MM::MoistureStorage::F_Thetal_pC_de].y(), (std::vector<double>{ 0.3, 0.1, 0 }));
	EXPECT_EQ(w.m_table[0]->rowCount(), 3);
	EXPECT_FALSE(w.m_pushButtonComplete->isEnabled());
}


// ---- unfrozen water ----

TEST(UnfrozenWater, crowdsTowardsFreezingAndFollowsTheStorageFunction) {
	MM::Material m = readMaterial(DL_BRICK);
	KOR::UnitVector x, y;
	ASSERT_TRUE(CTW::createUnfrozenWaterFunction(m, x, y));
	ASSERT_EQ(x.size(), 602u);
	EXPECT_DOUBLE_EQ(x.m_values.front(), 73.15);
	EXPECT_EQ(x.m_values.back(), 273.15);
	EXPECT_EQ(x.m_unit.name(), "K");
	EXPECT_EQ(y.m_unit.name(), "kg/m3");
	// at the freezing point the liquid pressure is 0: the saturated content, 1000 * THETA_EFF
	EXPECT_NEAR(y.m_values.back(), 1000 * 0.3, 1e-6);
	// the first point of the 601: T = 273.15 - 60 * (1 - 0)^4 = 213.15 K, against the storage function
	const double T = 213.15;
	const double pl = 1000 * ((4180.0 - 2108.0) * (T * std::log(T / 273.15) - (T - 273.15)) + 1220.940874977119 * (T - 273.15));
	m.m_moistureStorage.prepareCalculation(m, true);
	EXPECT_NEAR(x.m_values[1], T, 1e-12);
	EXPECT_NEAR(y.m_values[1], 1000 * m.m_moistureStorage.Thetal_pl(pl, T), 1e-9);
	// air has no unfrozen water
	m.m_identification.m_flags = MM::MaterialIdentification::AIR;
	EXPECT_FALSE(CTW::createUnfrozenWaterFunction(m, x, y));
}


// ---- liquid conductivity from diffusivity ----

TEST(DlToKl, previewQuestionAndReplacement) {
	MM::Material m = readMaterial(DL_BRICK);
	// the capillary pressure function as Complete of the storage page makes it
	const KOR::LinearSpline & ret = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de].setValues(
		std::vector<double>(ret.y().rbegin(), ret.y().rend()), std::vector<double>(ret.x().rbegin(), ret.x().rend()));
	CTW w;
	w.resize(900, 500);
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidConductivity));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_TRUE(w.m_pushButtonConvertDlToKl->isVisible());
	EXPECT_TRUE(w.m_pushButtonConvertDlToKl->isEnabled());
	QSignalSpy created(&w, &CTW::modelCreated);
	const std::vector<double> lgDl0 = lgDl(m).y();

	// No changes nothing
	const QString text = answerNextMessageBox([&]() { QTest::mouseClick(w.m_pushButtonConvertDlToKl, Qt::LeftButton); }, QMessageBox::No);
	EXPECT_TRUE(text.startsWith("The liquid diffusivity function will be replaced")) << text.toStdString();
	EXPECT_TRUE(lgKl(m).empty());
	EXPECT_EQ(lgDl(m).size(), 4u);
	EXPECT_EQ(created.count(), 0);

	answerNextMessageBox([&]() { QTest::mouseClick(w.m_pushButtonConvertDlToKl, Qt::LeftButton); }, QMessageBox::Yes);
	EXPECT_EQ(created.count(), 1);
	EXPECT_TRUE(lgDl(m).empty());
	ASSERT_EQ(lgKl(m).x(), (std::vector<double>{ 0, 0.1, 0.2, 0.3 }));
	EXPECT_EQ(w.m_table[0]->rowCount(), 4);
	EXPECT_FALSE(w.m_pushButtonConvertDlToKl->isVisible());
	// Kl = Dl * 1000 / (d pc / d theta), with pc = -10^pF the signed capillary pressure, linear
	// between the points of pC(Theta_l): at each point Dl * 1000 / Kl is the slope of one of the
	// two segments beside it
	const KOR::LinearSpline & pcF = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_pC_Thetal_de];
	ASSERT_GE(pcF.size(), 3u);
	for (std::size_t i = 1; i + 1 < lgDl0.size(); ++i) {
		const double theta = lgKl(m).x()[i];
		const std::size_t k = std::size_t(std::lower_bound(pcF.x().begin(), pcF.x().end(), theta) - pcF.x().begin());
		ASSERT_TRUE(k > 0 && k + 1 < pcF.size() && pcF.x()[k] == theta) << theta;
		auto slope = [&](std::size_t a) {
			return (-std::pow(10.0, pcF.y()[a + 1]) + std::pow(10.0, pcF.y()[a])) / (pcF.x()[a + 1] - pcF.x()[a]);
		};
		const double ratio = std::pow(10.0, lgDl0[i]) * 1000 / std::pow(10.0, lgKl(m).y()[i]);
		EXPECT_TRUE(std::fabs(ratio / slope(k - 1) - 1) < 1e-9 || std::fabs(ratio / slope(k) - 1) < 1e-9)
			<< theta << ": " << ratio << " vs " << slope(k - 1) << ", " << slope(k);
	}
}

TEST(DlToKl, withoutCapillaryPressureFunctionTheButtonSaysWhy) {
	MM::Material m = readMaterial(DL_BRICK);		// Theta_l(pC) only
	CTW w;
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidConductivity));
	const QString message = "The material does not contain a capillary-pressure function pC(Theta_l).";
	EXPECT_TRUE(w.m_pushButtonConvertDlToKl->isVisible());
	EXPECT_EQ(w.m_pushButtonConvertDlToKl->toolTip(), "Conversion is not possible: " + message);
	const QString text = answerNextMessageBox([&]() { QTest::mouseClick(w.m_pushButtonConvertDlToKl, Qt::LeftButton); }, QMessageBox::Ok);
	EXPECT_TRUE(text.endsWith(message)) << text.toStdString();
	EXPECT_EQ(lgDl(m).size(), 4u);
}


// ---- value fields ----

/*! Types into a value field and leaves it with Return. */
void typeValue(Wendle::ValidatingLineEdit * edit, const QString & text) {
	edit->selectAll();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

struct RhCase {
	const char *	name;
	const char *	rh;
	double			pF;		///< log10 of the magnitude of the capillary pressure, computed here
};

std::ostream & operator<<(std::ostream & os, const RhCase & c) { return os << c.name; }

class ValueFieldsStorage : public ::testing::TestWithParam<RhCase> {};

TEST_P(ValueFieldsStorage, relativeHumidityGivesTheCapillaryPressure) {
	MM::Material m = readMaterial(CLAY_BRICK_FILE);
	CTW w;
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_MoistureStoragePc));
	Wendle::ValidatingLineEdit * V1 = w.m_lineEditValue[0][0];
	Wendle::ValidatingLineEdit * V2 = w.m_lineEditValue[0][1];
	Wendle::ValidatingLineEdit * V3 = w.m_lineEditValue[0][2];
	ASSERT_TRUE(V2->isVisible());
	ASSERT_FALSE(V2->isReadOnly());
	EXPECT_TRUE(V3->isReadOnly());
	typeValue(V2, GetParam().rh);
	EXPECT_NEAR(V1->value(), GetParam().pF, 5e-5);
	// V3: the content of the storage function at that pF (linear in the table's pF)
	m.m_moistureStorage.prepareCalculation(m, true);
	const KOR::LinearSpline & ret = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de];
	if (GetParam().pF <= ret.x().back()) {
		EXPECT_NEAR(V3->value(), ret.value(GetParam().pF), 1e-3);
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueFieldsStorage, ::testing::Values(
	RhCase{ "half", "0.5", std::log10(-std::log(0.5) * 135403053.5) },		// 7.9725
	RhCase{ "saturated", "1", 0.0 },											// pc = -1 Pa
	RhCase{ "dry", "0", std::log10(3117770525.3578143) }						// 9.4938
), [](const ::testing::TestParamInfo<RhCase> & i) { return std::string(i.param.name); });

TEST(ValueFields, liquidConductivityAtAMoistureContent) {
	MM::Material m = plainBrick();
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 5, 12 }, { 0.3, 0.1, 0 });
	lgKl(m).setValues({ 0, 0.1, 0.3 }, { -20, -12, -8 });
	CTW w;
	w.show();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_LiquidConductivity));
	Wendle::ValidatingLineEdit * V1 = w.m_lineEditValue[0][0];
	Wendle::ValidatingLineEdit * V2 = w.m_lineEditValue[0][1];
	EXPECT_TRUE(V1->isEnabled());
	EXPECT_EQ(V1->value(), 0);
	EXPECT_EQ(V2->value(), -20);		// the first row: the logarithm, as in the table
	EXPECT_FALSE(w.m_lineEditValue[0][2]->isVisible());
	typeValue(V1, "0.2");
	// lgKl linear between the points: -12 + (0.2 - 0.1) / 0.2 * 4 = -10
	EXPECT_NEAR(V2->value(), -10, 1e-6);
	// outside [0, THETA_EFF] nothing is evaluated
	typeValue(V1, "0.5");
	EXPECT_NEAR(V2->value(), -10, 1e-6);
}

TEST(PreviewCurves, drawnInTheDisabledChartWhileTheTableIsEmpty) {
	MM::Material m = plainBrick();
	m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 5, 12 }, { 0.3, 0.1, 0 });
	lgKl(m).setValues({ 0, 0.3 }, { -20, -8 });
	CTW w;
	w.show();
	// the vapour diffusion resistance factor over RH of a material with the constant MEW: water in
	// the pores blocks the vapour path, so the factor never falls as RH rises
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_VaporResistanceFactor));
	EXPECT_EQ(w.m_table[0]->rowCount(), 0);
	EXPECT_FALSE(w.m_chart[0]->isEnabled());
	QTest::mouseClick(w.m_pushButtonCopyData1, Qt::LeftButton);
	const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
	ASSERT_EQ(lines.size(), 1 + 109);		// the axis titles, then 100 + 9 points
	EXPECT_TRUE(lines[1].startsWith("0\t")) << lines[1].toStdString();
	EXPECT_TRUE(lines.last().startsWith("0.999\t")) << lines.last().toStdString();
	double previous = 1;
	for (int i = 1; i < lines.size(); ++i) {
		const double mew = lines[i].section('\t', 1).toDouble();
		EXPECT_GE(mew, previous * (1 - 1e-9)) << lines[i].toStdString();
		previous = mew;
	}
	// nothing was written into the material
	EXPECT_TRUE(m.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH].empty());

	// without a liquid function the transport cannot be prepared: no curve, no chart
	lgKl(m).clear();
	ASSERT_TRUE(w.setFunctionType(&m, CTW::MFT_VaporPermeability));
	QApplication::clipboard()->clear();
	QTest::mouseClick(w.m_pushButtonCopyData1, Qt::LeftButton);
	EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}


/*	The axis titles of every function type: the quantity and its unit as the reader writes it,
	without the file's unit names ("m3/m3", "W/mK") or a redundant "in", and short enough for
	the editor's charts that a title takes at most two lines, its unit whole.
*/
TEST(FunctionEditor, axisTitlesInDisplayUnitsFitTheirCharts) {
	int titles = 0;
	for (int t = 0; t < CTW::MFT_NoModel; ++t) {
		// the example brick, with its functions; a missing one made by Create as the user does
		MM::Material m;
		m.read(KOR::Path(VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6"));
		CTW w;
		w.resize(760, 470);	// its size in the material editor at the editor's default size
		w.show();
		ASSERT_TRUE(w.setFunctionType(&m, CTW::MaterialFunctionType(t)));
		if (w.m_table[0]->rowCount() == 0 && w.m_pushButtonCreateModel->isEnabled())
			QTest::mouseClick(w.m_pushButtonCreateModel, Qt::LeftButton);
		QApplication::processEvents();
		for (PLV::Chart * chart : w.m_chart) {
			if (chart == nullptr || !chart->isVisible())
				continue;
			for (PLV::ChartAxis::AxisType a : { PLV::ChartAxis::LeftAxis, PLV::ChartAxis::BottomAxis }) {
				const QString title = chart->axis(a)->title();
				if (title.isEmpty())
					continue;
				++titles;
				const std::string what = CTW::functionTypeCaption(t).toStdString() + ": " + title.toStdString();
				EXPECT_FALSE(title.contains(QRegularExpression("[a-zA-Z][23](?![0-9])|W/mK|\\[-\\]| in \\["))) << what;
				// laid out at the length of its axis
				const QwtScaleWidget * scale = chart->axisWidget(a == PLV::ChartAxis::LeftAxis ? QwtPlot::yLeft : QwtPlot::xBottom);
				const int length = a == PLV::ChartAxis::LeftAxis ? scale->height() : scale->width();
				const QwtText text = chart->axisTitle(a == PLV::ChartAxis::LeftAxis ? QwtPlot::yLeft : QwtPlot::xBottom);
				const double line = QFontMetricsF(text.font()).lineSpacing();
				EXPECT_LE(text.heightForWidth(length, text.font()), 2.5 * line) << what << " on " << length << " px";
			}
		}
	}
	EXPECT_GT(titles, 20);
}
