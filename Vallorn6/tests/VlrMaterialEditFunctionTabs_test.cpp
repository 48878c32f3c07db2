/*	The function pages of the material edit widget: the type each page selects for the
	material's data, a refused type, the refresh of the pages after a base parameter scaled
	their functions, and a function table the material refused, which Apply will not save.
*/
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrMaterialChartTableWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialEditTestSupport.h"
#include "VlrMaterialEditWidget.h"

using VallornGuiTest::answerNextMessageBox;
typedef VlrMaterialChartTableWidget CTW;
typedef VlrMaterialEditWidget W;

namespace {

MM::Material brick() { return brickWithBaseParameters(); }

// The reference points into m, so setValues on it changes the material itself; it reaches only the
// first entry of m_moistureTransport and is valid as long as m lives.
KOR::LinearSpline & mtf(MM::Material & m, int f) { return m.m_moistureTransport[0].m_functions[f]; }

/*! What the material gets before the editor shows it. */
enum Variant { V_Plain, V_BothLambda, V_VaporTightKv, V_KlAndDl, V_DlOnly, V_AirWithKl, V_Retention, V_Mew, V_KgOnly, V_uT };

// Each case starts from the brick without functions, so what a page selects follows from the few
// values set here and the brick's base parameters.
MM::Material variant(Variant v) {
	MM::Material m = brick();
	switch (v) {
		case V_Plain: break;
		case V_BothLambda:
			// Both lambda functions are filled so that the page has to choose; the test expects
			// the moisture-dependent one to win over the temperature-dependent one.
			m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_Thetal].setValues({ 0, 0.3 }, { 0.6, 1.5 });
			m.m_thermalTransport[0].m_functions[MM::ThermalTransport::F_lambda_T].setValues({ -20, 80 }, { 0.6, 0.7 });
			break;
		case V_VaporTightKv:
			// The flag contradicts the Kv function below on purpose: the vapour page must follow
			// the flag and show no transport although the data are there.
			m.m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT;
			mtf(m, MM::MoistureTransport::F_lgKv_Thetal).setValues({ 0, 0.3 }, { -11, -10 });
			break;
		case V_KlAndDl:
			// With both liquid functions present the conductivity has to win over the diffusivity.
			// The dialog test also uses this variant and edits the lgKl points, whose x values are
			// 0 and 0.3.
			mtf(m, MM::MoistureTransport::F_lgKl_Thetal).setValues({ 0, 0.3 }, { -20, -8 });
			mtf(m, MM::MoistureTransport::F_lgDl_Thetal).setValues({ 0, 0.3 }, { -12, -7 });
			break;
		case V_DlOnly:
			mtf(m, MM::MoistureTransport::F_lgDl_Thetal).setValues({ 0, 0.3 }, { -12, -7 });
			break;
		case V_AirWithKl:
			m.m_identification.m_flags = MM::MaterialIdentification::AIR;
			mtf(m, MM::MoistureTransport::F_lgKl_Thetal).setValues({ 0, 0.3 }, { -20, -8 });
			break;
		case V_Retention:
			// The y values fall while the x values rise, which a spline allows, since only x has
			// to increase. The first y equals the brick's THETA_EFF of 0.3.
			m.m_moistureStorage.m_functions[MM::MoistureStorage::F_Thetal_pC_de].setValues({ 0, 5, 10 }, { 0.3, 0.1, 0 });
			break;
		case V_Mew:
			// The first y equals the brick's MEW of 10, so raising MEW to 20 means a factor of 2
			// for the whole function.
			mtf(m, MM::MoistureTransport::F_mew_RH).setValues({ 0, 1 }, { 10, 8 });
			break;
		case V_KgOnly:
			// Only the base parameter is set and no function, which is what makes the air page
			// offer the linear model.
			setTransportParameter(m, MM::Material::MP_KG, 1e-9, "s");
			break;
		case V_uT:
			m.m_thermalStorage.m_functions[MM::ThermalStorage::F_u_T].setValues({ 233.15, 353.15 }, { 3.5e8, 5.4e8 });
			break;
	}
	return m;
}

// One page checked for one variant. The text in shown is compared literally with the box, so
// rewording an entry of the box means changing it here too.
struct TabCase {
	const char *	name;
	Variant			variant;
	W::FunctionPage	page;
	const char *	shown;		///< the text of the page's box
};

// GoogleTest prints a parameter through this operator; without it a failing case would be reported
// as raw bytes.
std::ostream & operator<<(std::ostream & os, const TabCase & c) { return os << c.name; }

class FunctionTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(FunctionTabs, selectTheTypeTheDataDefine) {
	const TabCase & c = GetParam();
	W w;
	w.setMaterial(variant(c.variant));
	QComboBox * combo = w.functionTypeCombo(c.page);
	ASSERT_NE(combo, nullptr);
	EXPECT_EQ(combo->currentText().toStdString(), c.shown);
	// Each entry of the box carries its function type as an int. Comparing it with the editor's
	// type shows that box and table agree, which the text alone would not prove.
	EXPECT_EQ(int(w.functionEditor(c.page)->functionType()), combo->currentData().toInt());
}

// The lambda at the end makes the case name part of the test name, so names must be unique and
// consist of letters and digits. The texts are compared as UTF-8, which matters for the µ.
INSTANTIATE_TEST_SUITE_P(Materials, FunctionTabs, ::testing::Values(
	TabCase{ "linearLambda", V_Plain, W::FP_ThermalTransport, "Moisture-dependent: linear" },
	TabCase{ "bothLambdaFunctions", V_BothLambda, W::FP_ThermalTransport, "Moisture-dependent spline" },
	TabCase{ "vaporTightWithKv", V_VaporTightKv, W::FP_VaporTransport, "No vapour transport" },
	TabCase{ "standardVapor", V_Plain, W::FP_VaporTransport, "Kv moisture-dependent: linear" },
	TabCase{ "mewFunction", V_Mew, W::FP_VaporTransport, "µ relative humidity dependent spline" },
	TabCase{ "klAndDl", V_KlAndDl, W::FP_LiquidTransport, "Liquid conductivity moisture-dependent spline" },
	TabCase{ "dlOnly", V_DlOnly, W::FP_LiquidTransport, "Liquid diffusivity moisture-dependent spline" },
	TabCase{ "airWithKl", V_AirWithKl, W::FP_LiquidTransport, "No liquid transport" },
	TabCase{ "noStorage", V_Plain, W::FP_MoistureStorage, "No moisture storage" },
	TabCase{ "retention", V_Retention, W::FP_MoistureStorage, "Moisture retention spline" },
	TabCase{ "retentionIce", V_Retention, W::FP_Ice, "Default ice calculation" },
	TabCase{ "noAir", V_Plain, W::FP_AirTransport, "No air transport" },
	TabCase{ "kgLinear", V_KgOnly, W::FP_AirTransport, "Moisture dependent linear model" }
), [](const ::testing::TestParamInfo<TabCase> & i) { return std::string(i.param.name); });


TEST(FunctionTabsThermalStorage, radioButtonsFollowTheFunction) {
	W w;
	w.setMaterial(variant(V_Plain));
	EXPECT_TRUE(w.findChild<QRadioButton *>("radioButtonThermalStorageNoModel")->isChecked());
	EXPECT_EQ(w.functionEditor(W::FP_ThermalStorage)->functionType(), CTW::MFT_NoModel);
	// The same widget takes a second material, so the buttons have to switch over from the state
	// the first one left.
	w.setMaterial(variant(V_uT));
	EXPECT_TRUE(w.findChild<QRadioButton *>("radioButtonThermalStorageFunction")->isChecked());
	EXPECT_EQ(w.functionEditor(W::FP_ThermalStorage)->functionType(), CTW::MFT_InnerEnergy);
	EXPECT_EQ(w.functionEditor(W::FP_KirchhoffPotential)->functionType(), CTW::MFT_KirchhoffPotential);
}


TEST(FunctionTabsRefusal, aRefusedTypeRestoresTheBoxAndTheNextChoiceWorks) {
	MM::Material m = variant(V_Plain);
	// The flag is what makes the material refuse an air permeability; the rest of the plain brick
	// stays as it is.
	m.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT;
	W w;
	w.setMaterial(m);
	QComboBox * combo = w.functionTypeCombo(W::FP_AirTransport);
	EXPECT_EQ(combo->currentText(), "No air transport");
	// The change signal is handled within this call, so the box must already be back at its old
	// entry on the next line.
	combo->setCurrentIndex(combo->findData(int(CTW::MFT_AirPermeability)));
	EXPECT_EQ(combo->currentText(), "No air transport");
	EXPECT_EQ(w.functionEditor(W::FP_AirTransport)->functionType(), CTW::MFT_NoModel);
	// the box still reaches the editor
	QComboBox * vapor = w.functionTypeCombo(W::FP_VaporTransport);
	vapor->setCurrentIndex(vapor->findData(int(CTW::MFT_VaporResistanceFactor)));
	EXPECT_EQ(w.functionEditor(W::FP_VaporTransport)->functionType(), CTW::MFT_VaporResistanceFactor);
	// With the flag cleared and the material set again, the very choice refused above is accepted:
	// the refusal depended on the material and left nothing behind in the box.
	m.m_identification.m_flags = 0;
	w.setMaterial(m);
	combo->setCurrentIndex(combo->findData(int(CTW::MFT_AirPermeability)));
	EXPECT_EQ(w.functionEditor(W::FP_AirTransport)->functionType(), CTW::MFT_AirPermeability);
}


TEST(FunctionTabsScaling, aScaledFunctionShowsOnItsPage) {
	W w;
	w.setMaterial(variant(V_Mew));
	CTW * vapor = w.functionEditor(W::FP_VaporTransport);
	QTableWidget * table = vapor->m_table[0];
	ASSERT_EQ(table->rowCount(), 2);
	EXPECT_EQ(table->item(0, 1)->text(), "10");
	// MEW 10 -> 20 with scaling (question answered Yes) doubles mew(RH), and the page shows it
	answerNextMessageBox([&]() { w.setBasicParameter(1, MM::Material::MP_MEW, 20, true); }, QMessageBox::Yes);
	// The factor is 20 / 10 = 2, so 10 becomes 20 and 8 becomes 16. Checking the material before
	// the table tells a wrong scaling from a missing refresh.
	EXPECT_EQ(w.m_material.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_mew_RH].y(), (std::vector<double>{ 20, 16 }));
	EXPECT_EQ(table->item(0, 1)->text(), "20");
	EXPECT_EQ(table->item(1, 1)->text(), "16");
}


TEST(FunctionTabsDialog, applyRefusesATableTheMaterialDidNotTake) {
	QTemporaryDir dir;
	const QString path = dir.filePath("user/Brick_900.m6");
	QDir().mkpath(dir.filePath("user"));
	MM::Material m = variant(V_KlAndDl);
	writeMaterialFileSafely(m, path);
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	// The bytes from before the dialog opens are the reference for telling whether the refused
	// Apply touched the file.
	const QByteArray before = f.readAll();
	f.close();
	MM::Material read;
	read.read(KOR::Path(path.toStdString()));

	VlrMaterialEditDialog dlg;
	dlg.setLanguage("en");
	QString refusal;
	bool written = false;
	// setMaterial blocks while the dialog is open, so the user's steps run from the second lambda
	// inside its event loop. They hand their results out through refusal and written, which are
	// checked once the dialog has closed.
	const bool stored = runWhenModal<bool>(&dlg, [&]() { return dlg.setMaterial(path, read); }, [&]() {
		CTW * liquid = dlg.editWidget()->functionEditor(W::FP_LiquidTransport);
		QTableWidget * table = liquid->m_table[0];
		// the second x below the first
		editCell(table, 1, 0, "-0.1");
		QPushButton * apply = dlg.buttonBox()->button(QDialogButtonBox::Apply);
		refusal = answerNextMessageBox([&]() { QTest::mouseClick(apply, Qt::LeftButton); }, QMessageBox::Ok);
		QFile g(path);
		g.open(QIODevice::ReadOnly);
		// This has to be read before the mended Apply below, which rewrites the file and would
		// hide an earlier write.
		written = g.readAll() != before;
		g.close();
		// mended, Apply writes
		editCell(table, 1, 0, "0.25");
		QTest::mouseClick(apply, Qt::LeftButton);
		// Closing the dialog ends its event loop; without this click setMaterial would not return
		// and the test would hang.
		QTest::mouseClick(dlg.buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
	});
	// Cancel closed the dialog, yet the result is true because the second Apply had already stored
	// the material.
	EXPECT_TRUE(stored);
	EXPECT_TRUE(refusal.contains("lgKl(Theta_l)")) << refusal.toStdString();
	EXPECT_FALSE(written);
	MM::Material after;
	after.read(KOR::Path(path.toStdString()));
	// Exact comparison works here because 0 and 0.25 have exact binary representations.
	EXPECT_EQ(after.m_moistureTransport[0].m_functions[MM::MoistureTransport::F_lgKl_Thetal].x(), (std::vector<double>{ 0, 0.25 }));
}

} // namespace
TEST(FunctionTabsKirchhoff, theViewEndsAtTheOpenPorosity) {
	MM::Material m;
	m.read(KOR::Path(VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6"));
	W w;
	w.setMaterial(m);
	CTW * editor = w.functionEditor(W::FP_KirchhoffPotential);
	QTableWidget * t = editor->m_table[0];
	ASSERT_GT(t->rowCount(), 100);
	EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QString::fromUtf8("Psi_l\n[Pa·s]"));
	// the potential rises with the moisture content up to saturation; the point the solver adds
	// far beyond saturation (for over-saturated states) is not shown
	EXPECT_LE(t->item(t->rowCount() - 1, 0)->text().toDouble(), 0.32);
	// The potential is a computed view: neither the model button nor the table may accept input.
	EXPECT_FALSE(editor->m_pushButtonCreateModel->isEnabled());
	EXPECT_FALSE(t->isEnabled());
}

/*! Which of the six bars (heat, water, vapour, air, salt, pollutants) the label shows. */
std::vector<bool> barsShown(const W & w) {
	const QImage image = w.findChild<QLabel *>("labelCapabilityPixmap")->pixmap(Qt::ReturnByValue).toImage();
	std::vector<bool> shown;
	// One pixel is sampled per bar, 22 apart. The width is tested first, so an image that ends
	// before a bar counts that bar as not shown instead of being read outside its bounds.
	for (int x : { 10, 32, 54, 76, 98, 120 })
		shown.push_back(image.width() > x && qAlpha(image.pixel(x, 2)) != 0);
	return shown;
}

TEST(CapabilityBars, oneBarPerSupportedBalance) {
	W w;
	w.resize(900, 700);
	w.show();
	// a dry solid with RHO, CE and LAMBDA conducts heat and holds no water
	MM::Material heat;
	setStorageParameter(heat, MM::Material::MP_RHO, 1800, "kg/m3");
	setStorageParameter(heat, MM::Material::MP_CE, 850, "J/kgK");
	setTransportParameter(heat, MM::Material::MP_LAMBDA, 0.6, "W/mK");
	// This material starts empty instead of from the test brick, whose porosity and moisture
	// parameters would bring in more than heat.
	w.setMaterial(heat);
	std::vector<bool> shown = barsShown(w);
	EXPECT_TRUE(shown[0]);
	EXPECT_FALSE(shown[1]);
	EXPECT_FALSE(shown[2]);
	const QImage image = w.findChild<QLabel *>("labelCapabilityPixmap")->pixmap(Qt::ReturnByValue).toImage();
	EXPECT_EQ(QColor(image.pixel(10, 2)).rgb(), Wendle::ColorHeat.rgb());
	EXPECT_EQ(qAlpha(image.pixel(21, 2)), 0);			// the gap beside a bar stays transparent
	// the clay brick: heat, liquid water, vapour and air
	MM::Material brick;
	// The local variable hides the function brick() of this file; the material comes from the
	// example file, functions included.
	brick.read(KOR::Path(VALLORN_SOURCE_DIR "/data/examples/materials/ClayBrick_101.m6"));
	w.setMaterial(brick);
	EXPECT_EQ(barsShown(w), (std::vector<bool>{ true, true, true, true, false, false }));
}

TEST(ImagePreview, relativeToTheMaterialFile) {
	QTemporaryDir dir;
	QDir().mkpath(dir.filePath("db/pictures"));
	QImage red(40, 20, QImage::Format_RGB32);
	red.fill(Qt::red);
	ASSERT_TRUE(red.save(dir.filePath("db/pictures/brick.png")));
	QFile junk(dir.filePath("db/pictures/broken.png"));
	ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
	// The file exists but cannot be decoded, unlike missing.png below, which does not exist; both
	// must give the same message.
	junk.write("not a picture");
	junk.close();

	MM::Material m = brick();
	// No material file is written at this path; its folder alone serves to resolve the relative
	// image name.
	m.m_filename = KOR::Path(dir.filePath("db/Brick_900.m6").toStdString());
	m.m_identification.m_image = KOR::Path("pictures/brick.png");
	W w;
	w.resize(900, 700);
	w.show();
	w.setMaterial(m);
	QLineEdit * edit = w.findChild<QLineEdit *>("lineEditMaterialImage");
	QLabel * preview = w.findChild<QLabel *>("labelMaterialImagePreview");
	ASSERT_NE(edit, nullptr);
	EXPECT_EQ(edit->text(), "pictures/brick.png");
	const QPixmap shown = preview->pixmap(Qt::ReturnByValue);
	ASSERT_FALSE(shown.isNull());
	// scaled into the label keeping the aspect ratio 2:1
	EXPECT_NEAR(double(shown.width()) / shown.height(), 2.0, 0.05);
	// The centre pixel is compared because scaling could blend colours at the edges.
	EXPECT_EQ(QColor(shown.toImage().pixel(shown.width() / 2, shown.height() / 2)).rgb(), QColor(Qt::red).rgb());

	for (const auto & c : std::vector<std::pair<QString, QString>>{ { "pictures/broken.png", "Image cannot be loaded" },
																	 { "pictures/missing.png", "Image cannot be loaded" },
																	 { "  ", "No image" } }) {
		edit->setText(c.first);
		// setText emits neither returnPressed nor editingFinished, so the key press confirms the
		// name as a user would. The name of blanks only must count as no image, not as a file that
		// fails to load.
		QTest::keyClick(edit, Qt::Key_Return);
		EXPECT_EQ(preview->text(), c.second) << c.first.toStdString();
	}
	// the typed name is stored trimmed
	edit->setText(" pictures/other.png ");
	// Return is not pressed this time: storeInputs has to take the text from the edit itself, and
	// it keeps the name although no such picture exists.
	w.storeInputs();
	EXPECT_EQ(w.m_material.m_identification.m_image.str(), "pictures/other.png");
}
