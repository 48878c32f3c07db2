/*	Helpers of the contact and field condition editor tests: typing into an edit (the modal
	dialog helpers' own), pressing OK and collecting every message box that follows, test
	foils for the settings.
*/
#ifndef VlrConditionEditorTestSupportH
#define VlrConditionEditorTestSupportH

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <MM_Material.h>

#include "VlrModalTestSupport.h"

namespace VlrConditionEditorTest {

/*! Typing into an edit as a user does. */
using VlrModalTest::typeInto;

/*! Presses OK and answers every message box that appears with OK; their texts in order. */
inline QStringList pressOkCollect(QDialog * d) {
	QStringList texts;
	QTimer timer;
	timer.setInterval(10);
	QObject::connect(&timer, &QTimer::timeout, [&texts]() {
		QMessageBox * b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		if (b != nullptr && b->isVisible()) {
			texts << b->text();
			b->done(QMessageBox::Ok);
		}
	});
	timer.start();
	QMetaObject::invokeMethod(d, "accept");
	timer.stop();
	return texts;
}

/*! A foil data set: ID, English name, sd-value and the sd curves with weights and scalings. */
inline MM::Material testFoil(int id, const std::string & name, double sd, const std::vector<double> & rh,
							 const std::vector<double> & sdPos, const std::vector<double> & sdNeg,
							 double weight = 1, double scaling = 0) {
	MM::Material m;
	m.m_id = id;
	m.m_identification.m_name.setString(name, "en");
	m.m_paraTransport[MM::Material::MP_SD] = KOR::Parameter("SD", sd, "m");
	typedef MM::VaporContactResistanceModel V;
	if (!rh.empty()) {
		m.m_vaporContactResistance.m_functions[V::F_sd_pos].setValues(rh, sdPos);
		if (!sdNeg.empty())
			m.m_vaporContactResistance.m_functions[V::F_sd_neg].setValues(rh, sdNeg);
	}
	m.m_vaporContactResistance.m_parameters[V::P_WEIGHT_FACTOR_POS] = weight;
	m.m_vaporContactResistance.m_parameters[V::P_WEIGHT_FACTOR_NEG] = weight;
	for (int p = V::P_SCALING_A_POS; p <= V::P_SCALING_C_NEG; ++p)
		m.m_vaporContactResistance.m_parameters[p] = scaling;
	return m;
}

} // namespace VlrConditionEditorTest

#endif // VlrConditionEditorTestSupportH
