/*	Liquid conductivity from liquid diffusivity.

	Material data sheets often give liquid transport as diffusivity function
	lgDl(Theta_l); the solver prefers the conductivity lgKl(Theta_l). With the
	capillary-pressure function pC(Theta_l) of the same material the
	conductivity follows as Kl = Dl * rho_w / (d pc / d Theta_l).
*/
#ifndef MM_ConvertDlToKlH
#define MM_ConvertDlToKlH

#include <string>
#include <vector>

namespace MM {

class Material;

/*! Computes lgKl at the moisture contents of lgDl(Theta_l) (U direction) from pC(Theta_l).
	\param mat The material (may be nullptr); it is not changed.
	\param thetaL Receives the moisture contents (m3/m3).
	\param lgKl Receives log10 of the conductivity in s.
	\param message Empty on success, the reason otherwise.
	\return false on failure; the outputs are meant to be used only on success.
*/
bool convertDlToKl(const Material * mat, std::vector<double> & thetaL, std::vector<double> & lgKl,
				   std::string & message);

} // namespace MM

#endif // MM_ConvertDlToKlH
