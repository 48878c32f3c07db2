/*	Material files for the database tests, written as text: a hygrothermal brick, thermal-only
	and broken materials and the three kinds of foil.
*/
#ifndef VlrTestMaterialsH
#define VlrTestMaterialsH

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace VlrTestMaterials {

/*! The identification section with the given name line(s) and further lines. */
inline QByteArray identification(const QByteArray & name, const QByteArray & extra = QByteArray()) {
	return "V6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = " + name + "\n" + extra + "\n";
}

/*! Heat storage and transport base parameters only. */
inline QByteArray thermalParameters(double rho, double lambda, const QByteArray & transportExtra = QByteArray()) {
	return "[STORAGE_BASE_PARAMETERS]\n  RHO = " + QByteArray::number(rho) + " kg/m3\n  CE = 850 J/kgK\n"
		   "  THETA_POR = 0.32 m3/m3\n  THETA_EFF = 0.25 m3/m3\n\n"
		   "[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = " + QByteArray::number(lambda) + " W/mK\n  MEW = 10 -\n  KG = 1e-10 s\n"
		   + transportExtra + "\n";
}

/*! Moisture storage and transport functions of a clay brick (usable for hygrothermal runs). */
inline QByteArray moistureSections() {
	return "[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n"
		   "      0 2 3 4 4.5 5 5.5 6 6.44 6.84 7.15 7.48 7.97 8.5 9 10 12\n"
		   "      0.25 0.249 0.246 0.235 0.215 0.175 0.11 0.055 0.025 0.013 0.009 0.006 0.003 0.0012 0.0003 5e-05 0\n"
		   "  FUNCTION = pC(Theta_l)_de\n"
		   "      0 5e-05 0.0003 0.0012 0.003 0.006 0.009 0.013 0.025 0.055 0.11 0.175 0.215 0.235 0.246 0.249 0.25\n"
		   "      12 10 9 8.5 7.97 7.48 7.15 6.84 6.44 6 5.5 5 4.5 4 3 2 0\n\n"
		   "[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n"
		   "      0 2.5e-05 0.000175 0.00075 0.0021 0.0045 0.0075 0.011 0.019 0.04 0.0825 0.1425 0.195 0.225 0.2405 0.2475 0.2495 0.25\n"
		   "      -22.23 -21.23 -18.72 -17.11 -16.3 -15.51 -14.89 -14.38 -13.56 -12.53 -11.34 -10.05 -9.13 -8.57 -8.2 -7.68 -6.93 -6.93\n\n";
}

/*! A complete hygrothermal material. */
inline QByteArray brick(const QByteArray & name = "en:Brick", const QByteArray & extra = QByteArray(),
						double rho = 1800, double lambda = 0.6) {
	return identification(name, extra) + thermalParameters(rho, lambda, "  AW = 0.3 kg/m2s05\n") + moistureSections();
}

/*! Heat data only: usable for thermal runs alone. */
inline QByteArray thermalOnly(const QByteArray & name = "en:Screed") {
	return identification(name, "  CATEGORY = CONCRETE\n") + thermalParameters(2000, 1.4);
}

/*! A material without thermal conductivity: a blocking heat finding. */
inline QByteArray withoutLambda() {
	return identification("en:No lambda") +
		   "[STORAGE_BASE_PARAMETERS]\n  RHO = 1000 kg/m3\n  CE = 1000 J/kgK\n\n";
}

/*! A foil; sdPos and sdNeg add the moisture-dependent sd functions, sd the constant SD. */
inline QByteArray foil(bool flag, bool sd, bool sdPos, bool sdNeg) {
	QByteArray t = identification("en:Foil", QByteArray("  CATEGORY = FOILS\n") + (flag ? "  FLAGS = FOILS\n" : ""));
	t += thermalParameters(900, 0.2, sd ? "  SD = 5 m\n" : "");
	if (sdPos || sdNeg) {
		t += "[VAPOR_CONTACT_RESISTANCE]\n";
		if (sdPos)
			t += "  FUNCTION = sd+(rh)\n      0 0.5 1\n      10 5 0.5\n";
		if (sdNeg)
			t += "  FUNCTION = sd-(rh)\n      0 0.5 1\n      12 6 1\n";
		t += "\n";
	}
	return t;
}

/*! Writes the text to dir/name; false on failure. */
inline bool writeFile(const QString & dir, const QString & name, const QByteArray & text) {
	QDir().mkpath(dir);
	QFile f(QDir(dir).filePath(name));
	if (!f.open(QIODevice::WriteOnly))
		return false;
	return f.write(text) == text.size();
}

} // namespace VlrTestMaterials

#endif // VlrTestMaterialsH
