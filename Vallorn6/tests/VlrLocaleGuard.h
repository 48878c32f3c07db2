/*	The default locale of a test, given back however the test ends (a failed assertion too),
	so that a test in another locale leaves the next test the notation it expects.
*/
#ifndef VlrLocaleGuardH
#define VlrLocaleGuardH

#include <QLocale>

/*! Sets the default locale while it lives and restores the one before when it goes; without a
	locale it only restores the present one (for a test that changes it on the way).
*/
class VlrLocaleGuard {
public:
	VlrLocaleGuard() = default;
	explicit VlrLocaleGuard(const QLocale & locale) { QLocale::setDefault(locale); }
	~VlrLocaleGuard() { QLocale::setDefault(m_before); }
	VlrLocaleGuard(const VlrLocaleGuard &) = delete;
	VlrLocaleGuard & operator=(const VlrLocaleGuard &) = delete;
private:
	/*! The default locale when the guard was made. */
	QLocale	m_before;
};

#endif // VlrLocaleGuardH
