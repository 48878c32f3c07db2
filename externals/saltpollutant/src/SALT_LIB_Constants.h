/*	Constants shared by the salt database records and the salt calculations. */
#ifndef SALT_LIB_ConstantsH
#define SALT_LIB_ConstantsH

namespace SALT_LIB {

/*! Start value of every number of a database record: a value equal to it was not given. */
constexpr double UNSET_VALUE = -1e-100;

/*! True when the value was given in the database (differs from UNSET_VALUE). */
inline bool isGiven(double v) { return v != UNSET_VALUE; }

/*! Keyword that opens an entry of an entry table. */
constexpr const char * ENTITY_KEYWORD = "ENTITY";

/*! Molar mass of water in kg/mol as used by the crystallisation rates. */
constexpr double MOLAR_MASS_WATER_RATES = 0.01801528;

/*! Molar masses of the database are in g/mol; this converts them to kg/mol. */
constexpr double GRAM_TO_KG = 0.001;

} // namespace SALT_LIB

#endif // SALT_LIB_ConstantsH
