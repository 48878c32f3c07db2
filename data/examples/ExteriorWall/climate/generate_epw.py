#!/usr/bin/env python3
"""Synthetic hourly climate of a made-up location: by default Vallornheim (50.5 N, 9.0 E,
200 m, UTC+1, temperate), or another site of SITES (Kharsand, an arid inland site).

Writes, next to this script (Vallornheim) or into the directory given by --out:
  <City>.epw        one non-leap year (8760 hours) in EPW form
  <City>_Rain.ccd   the liquid precipitation of the same year as a one-quantity climate
                    file ("RainFluxHorizontal", kg/m2h = mm/h), for rain boundary conditions

The weather is stochastic but fully reproducible: every random number comes from one
random.Random with a fixed seed, and the script uses nothing but the Python 3 standard
library. Run it again and you get the same files:

  python3 generate_epw.py            (writes the files and prints a summary)
  python3 generate_epw.py --check    (also fails when a sanity limit is broken)
  python3 generate_epw.py --site Kharsand --out DIR [--check]
                                     (another site of SITES, written into DIR)

Every site has its own parameter set (SITES: location, seed, climate targets and the few
shape factors in which the sites differ); the models are the same for all of them.

What is modelled
  * A synoptic weather variable w (hourly AR(1), about 2.5 days memory, unit variance):
    large w is cyclonic weather (cloud, rain, wind from south-west to west, mild in
    winter, cool in summer, low pressure), small w anticyclonic weather.
  * Cloud cover from w, a faster cloud noise and the season (cloudier winters).
  * Rain as a wet/dry chain whose start probability grows with w, so rain hours cluster
    in wet spells; long light rain in winter, short and heavier showers in summer
    (with afternoon convection). Intensities are calibrated to an annual total of
    PRECIPITATION_TARGET_MM. Precipitation at air temperatures below SNOW_TEMPERATURE
    falls as snow: it is part of the liquid-equivalent precipitation field of the EPW
    record, is marked in the present weather codes and builds up a snow cover, but it is
    not part of the rain file.
  * Dry-bulb temperature: annual cycle, synoptic anomaly, a daily cycle in solar time
    whose amplitude shrinks with cloud cover, rain cooling, small hourly noise.
  * Dew point from a depression below the daily-smoothed temperature (small under cloud
    and rain, larger in clear and summer weather); relative humidity follows from dew
    point and temperature (Magnus formula over water), so it has the physical daily cycle.
  * Station pressure from the barometric height formula with synoptic variations.
  * Sun position with the same formulas as the simulation's solar radiation model
    (local mean time, equation of time, declination), so radiation is exactly zero in
    every hour whose middle has the sun below the horizon, in the file and in the model.
  * Clear-sky direct normal radiation E0 exp(-tau m) with a seasonal broadband
    turbidity tau and the Kasten-Young air mass m, a clear-sky diffuse part, and the
    cloud reduction of the global radiation after Kasten and Czeplak; direct and diffuse
    parts split by cloud cover. Hourly values are means over 5-minute sub-steps;
    global = diffuse + direct normal x sin(elevation at mid-hour).
  * Horizontal infrared (long-wave sky) radiation: clear-sky emissivity from the dew
    point (Clark and Allen) with a cloud-cover correction, times sigma T^4.
  * Wind speed (seasonal, daily cycle, gusty noise, stronger in cyclonic weather) and
    direction (south-west to west in cyclonic, north-east to east in anticyclonic weather).

EPW time convention (as the simulation's reader interprets it): instantaneous values
(temperature, humidity, pressure, wind, long-wave radiation) belong to the end of the
hour; radiation and precipitation are totals of the hour, i.e. belong to its middle.
"""

import math
import os
import random
import sys

# --- location ---------------------------------------------------------------------------
CITY = "Vallornheim"
STATE = "-"
COUNTRY = "Made-up"
SOURCE = "Synthetic"
WMO = "999001"
LATITUDE = 50.5			# Deg north
LONGITUDE = 9.0			# Deg east
TIME_ZONE = 1.0			# h from UTC
ELEVATION = 200.0		# m
YEAR = 2023				# non-leap; 1 January 2023 is a Sunday

SEED = 20260101

# --- climate targets and parameters -------------------------------------------------------
T_ANNUAL_MEAN = 9.8			# C
T_ANNUAL_AMPLITUDE = 9.0	# K, half of the difference of the warmest and coldest month
T_COLDEST_DAY = 15			# day of year (0-based) of the coldest season point
PRECIPITATION_TARGET_MM = 780.0	# liquid-equivalent precipitation of the year (rain + snow)
CLOUD_OFFSET = 0.0			# added to the cloud cover's logit: negative for clearer skies
DEPRESSION_SCALE = 1.0		# scales the dew-point depression: larger for drier air
DAILY_AMPLITUDE_SCALE = 1.0	# scales the daily temperature cycle
# sanity limits of --check: (low, high) per figure
LIMITS = dict(t_mean=(9.0, 10.0), ghi_kwh=(1000.0, 1100.0), precip=(700.0, 800.0), rain=(650.0, 800.0),
			  dni_max=(0.0, 999.0))
SNOW_TEMPERATURE = 0.8		# C, precipitation falls as snow below this hour-mean temperature
ALBEDO = 0.2
ALBEDO_SNOW = 0.6

HOURS = 8760
SECONDS_PER_YEAR = 31536000.0
SIGMA = 5.67e-8				# W/m2K4
DEG2RAD = 0.01745329252		# as the simulation's climate library uses it
DAYS_PER_MONTH = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
SUBSTEPS = 12				# sub-steps per hour for the radiation means

HERE = os.path.dirname(os.path.abspath(__file__))
EPW_FILE = os.path.join(HERE, "Vallornheim.epw")
CCD_FILE = os.path.join(HERE, "Vallornheim_Rain.ccd")

# The other sites: only what differs from the module defaults above (Vallornheim).
SITES = {
	"Vallornheim": dict(),
	"Kharsand": dict(
		CITY="Kharsand", WMO="999002", LATITUDE=30.5, LONGITUDE=8.0, TIME_ZONE=1.0, ELEVATION=450.0,
		SEED=20270101, T_ANNUAL_MEAN=21.0, T_ANNUAL_AMPLITUDE=9.5, PRECIPITATION_TARGET_MM=110.0,
		CLOUD_OFFSET=-3.2, DEPRESSION_SCALE=4.8, DAILY_AMPLITUDE_SCALE=1.9, ALBEDO=0.3,
		LIMITS=dict(t_mean=(20.0, 22.5), ghi_kwh=(1900.0, 2300.0), precip=(100.0, 120.0), rain=(100.0, 120.0),
					dni_max=(0.0, 1100.0))),
}


def use_site(name, out_dir):
	"""Makes the parameter set of a site the module's parameters; the files go to out_dir."""
	global LAT, EPW_FILE, CCD_FILE
	if name not in SITES:
		raise SystemExit("unknown site '%s'; the sites are %s" % (name, ", ".join(sorted(SITES))))
	globals().update(SITES[name])
	LAT = LATITUDE * DEG2RAD
	EPW_FILE = os.path.join(out_dir, CITY + ".epw")
	CCD_FILE = os.path.join(out_dir, CITY + "_Rain.ccd")


# --- helpers ------------------------------------------------------------------------------

def sigmoid(x):
	return 1.0 / (1.0 + math.exp(-x))


def clamp(x, lo, hi):
	return lo if x < lo else hi if x > hi else x


def season_winter(doy):
	"""1 in mid-January, 0 in mid-July (cosine over the year)."""
	return 0.5 + 0.5 * math.cos(2 * math.pi * (doy - T_COLDEST_DAY) / 365.0)


def saturation_pressure(t):
	"""Saturation vapour pressure over water, Pa (Magnus)."""
	return 611.2 * math.exp(17.62 * t / (243.12 + t))


def dew_point(t, rh):
	"""Dew point, C, from temperature (C) and relative humidity (0..1), Magnus inverse."""
	g = math.log(max(rh, 1e-6)) + 17.62 * t / (243.12 + t)
	return 243.12 * g / (17.62 - g)


class AR1:
	"""Unit-variance AR(1) process with correlation time tau (in steps)."""

	def __init__(self, rng, tau):
		self.rng = rng
		self.phi = math.exp(-1.0 / tau)
		self.s = math.sqrt(1.0 - self.phi * self.phi)
		self.x = rng.gauss(0.0, 1.0)

	def next(self):
		self.x = self.phi * self.x + self.s * self.rng.gauss(0.0, 1.0)
		return self.x


# --- sun position (the formulas of the simulation's solar radiation model) ---------------

LAT = LATITUDE * DEG2RAD


def apparent_solar_time(t):
	"""Apparent solar time, s of the year, for the standard time t (s of the year)."""
	d = 15.0 * TIME_ZONE - LONGITUDE
	x = t - 240.0 * d
	if x < 0:
		x += SECONDS_PER_YEAR
	elif x > SECONDS_PER_YEAR:
		x -= SECONDS_PER_YEAR
	b = (x / 86400.0 - 81.0) * 2 * math.pi / 365.0
	s = x + 60.0 * (9.87 * math.sin(2 * b) - 7.53 * math.cos(b) - 1.5 * math.sin(b))
	if s < 0:
		s += SECONDS_PER_YEAR
	elif s > SECONDS_PER_YEAR:
		s -= SECONDS_PER_YEAR
	return s


def sun_elevation(t):
	"""Sun elevation (rad) at the standard time t (s of the year)."""
	s = apparent_solar_time(t)
	n = s / 86400.0
	decl = 0.409279709594 * math.sin((n + 284.0) * 2 * math.pi / 365.0)
	f = n - math.floor(n)
	return math.asin(math.cos((f - 0.5) * 2 * math.pi) * math.cos(decl) * math.cos(LAT)
					 + math.sin(decl) * math.sin(LAT))


def solar_hour(t):
	"""Apparent solar time of day, h (0..24)."""
	s = apparent_solar_time(t)
	return (s / 3600.0) % 24.0


def extraterrestrial(doy):
	"""Extraterrestrial normal irradiance, W/m2."""
	return 1366.1 * (1.0 + 0.033 * math.cos(2 * math.pi * doy / 365.0))


def air_mass(h):
	"""Relative optical air mass after Kasten and Young for the elevation h (rad), at 200 m."""
	hd = h / DEG2RAD
	m = 1.0 / (math.sin(h) + 0.50572 * (hd + 6.07995) ** -1.6364)
	return m * math.exp(-ELEVATION / 8434.5)


def turbidity(doy):
	"""Broadband optical depth of the clear sky: clearer in winter, hazier in summer."""
	return 0.36 - 0.12 * season_winter(doy)


def hour_radiation(k, cloud):
	"""Hourly mean radiation of hour k (0-based) under the cloud cover cloud (0..1).
	Returns (global horizontal, direct normal, diffuse horizontal, extraterrestrial
	horizontal, extraterrestrial normal, sine of the mid-hour elevation), W/m2.
	"""
	t_mid = k * 3600.0 + 1800.0
	h_mid = sun_elevation(t_mid)
	if h_mid <= 0:
		return 0.0, 0.0, 0.0, 0.0, 0.0, 0.0
	doy = t_mid / 86400.0
	e0 = extraterrestrial(doy)
	tau = turbidity(doy)
	# Kasten-Czeplak reduction of the global radiation and the share of the direct beam
	global_factor = 1.0 - 0.75 * cloud ** 3.4
	beam_factor = (1.0 - cloud) ** 1.25
	dni_sum = dhi_sum = etr_sum = 0.0
	for i in range(SUBSTEPS):
		t = k * 3600.0 + (i + 0.5) * 3600.0 / SUBSTEPS
		h = sun_elevation(t)
		if h <= 0:
			continue
		sh = math.sin(h)
		trans = math.exp(-tau * air_mass(h))
		dni_clear = e0 * trans
		dhi_clear = e0 * sh * (0.06 + 0.14 * (1.0 - trans))
		ghi = (dni_clear * sh + dhi_clear) * global_factor
		dni = dni_clear * beam_factor
		dni_sum += dni
		dhi_sum += max(0.0, ghi - dni * sh)
		etr_sum += e0 * sh
	dni = dni_sum / SUBSTEPS
	dhi = dhi_sum / SUBSTEPS
	sh_mid = math.sin(h_mid)
	ghi = dhi + dni * sh_mid
	return ghi, dni, dhi, etr_sum / SUBSTEPS, e0, sh_mid


def sky_infrared(t, td, tenths):
	"""Horizontal infrared radiation from the sky, W/m2 (temperature and dew point in C)."""
	eps_clear = 0.787 + 0.764 * math.log((td + 273.15) / 273.15)
	n = tenths
	eps = eps_clear * (1.0 + 0.0224 * n - 0.0035 * n * n + 0.00028 * n * n * n)
	eps = clamp(eps, 0.5, 1.0)
	return eps * SIGMA * (t + 273.15) ** 4


# --- the weather --------------------------------------------------------------------------

def generate():
	rng = random.Random(SEED)

	synoptic = AR1(rng, 60.0)		# w: cyclonic (+) / anticyclonic (-)
	cloud_noise = AR1(rng, 4.0)
	temp_noise = AR1(rng, 40.0)		# synoptic temperature part not tied to w
	temp_fast = AR1(rng, 3.0)
	humid_noise = AR1(rng, 8.0)
	press_noise = AR1(rng, 24.0)
	wind_noise = AR1(rng, 4.0)
	dir_noise = AR1(rng, 6.0)

	w = [0.0] * HOURS
	cloud = [0.0] * HOURS
	for k in range(HOURS):
		w[k] = synoptic.next()
		doy = (k + 1) * 3600.0 / 86400.0
		win = season_winter(doy)
		nc = cloud_noise.next()
		# summer afternoons get some convective cloud
		sh = solar_hour((k + 1) * 3600.0)
		conv = (1.0 - win) * max(0.0, math.cos(2 * math.pi * (sh - 15.0) / 24.0)) * 0.8
		cloud[k] = sigmoid(2.4 * w[k] + 1.4 * nc + 1.2 * win + 0.6 + conv + CLOUD_OFFSET)

	# rain: a wet/dry chain; the start probability grows with the synoptic variable
	raw_rain = [0.0] * HOURS
	shower = [False] * HOURS
	wet = False
	convective = False
	for k in range(HOURS):
		doy = (k + 1) * 3600.0 / 86400.0
		win = season_winter(doy)
		sh = solar_hour((k + 1) * 3600.0)
		if wet:
			keep = 0.72 + 0.16 * win if not convective else 0.55
			wet = rng.random() < keep
		else:
			p_start = 0.002 + 0.085 * sigmoid(3.0 * (w[k] - 0.6) + 1.2 * (cloud[k] - 0.8) * 5.0)
			p_conv = (1.0 - win) * 0.06 * max(0.0, math.cos(2 * math.pi * (sh - 16.0) / 24.0)) ** 2 \
				* sigmoid(1.5 * w[k])
			u = rng.random()
			if u < p_start:
				wet, convective = True, False
			elif u < p_start + p_conv:
				wet, convective = True, True
		if wet:
			mean = (3.0 if convective else 0.55 + 0.9 * (1.0 - win))
			raw_rain[k] = mean * rng.gammavariate(0.8, 1.25)
			shower[k] = convective
			cloud[k] = max(cloud[k], 0.75 if convective else 0.9)

	# calibrate the intensities to the annual target (after rounding to 0.1 mm)
	total = sum(raw_rain)
	scale = PRECIPITATION_TARGET_MM / total
	for _ in range(20):
		precip = [max(0.1, round(r * scale, 1)) if r > 0 else 0.0 for r in raw_rain]
		got = sum(precip)
		if abs(got - PRECIPITATION_TARGET_MM) < 0.5:
			break
		scale *= PRECIPITATION_TARGET_MM / got

	tenths = [int(round(10.0 * c)) for c in cloud]

	# temperature
	temperature = [0.0] * HOURS
	t_smooth = [0.0] * HOURS
	cloud_smooth = 0.75
	rain_cool = 0.0
	a_sm = 1.0 - math.exp(-1.0 / 6.0)
	for k in range(HOURS):
		t_end = (k + 1) * 3600.0
		doy = t_end / 86400.0
		win = season_winter(doy)
		cloud_smooth += a_sm * (tenths[k] / 10.0 - cloud_smooth)
		annual = T_ANNUAL_MEAN - T_ANNUAL_AMPLITUDE * math.cos(2 * math.pi * (doy - T_COLDEST_DAY) / 365.0)
		sigma_syn = 2.4 + 1.4 * win
		rho = 0.75 * (2.0 * win - 1.0)		# mild cyclonic winters, cool cyclonic summers
		anomaly = sigma_syn * (rho * w[k] + math.sqrt(1.0 - rho * rho) * temp_noise.next())
		rain_cool += 0.3 * ((1.5 if precip[k] > 0 and win < 0.6 else 0.0) - rain_cool)
		smooth = annual + anomaly - rain_cool
		amp = DAILY_AMPLITUDE_SCALE * (2.2 + 3.8 * (1.0 - win)) * (1.0 - 0.75 * cloud_smooth)
		sh = solar_hour(t_end)
		temperature[k] = smooth + amp * math.cos(2 * math.pi * (sh - 15.0) / 24.0) + 0.35 * temp_fast.next()
		t_smooth[k] = smooth

	# dew point and relative humidity
	dew = [0.0] * HOURS
	rel_hum = [0.0] * HOURS
	cloud_smooth = 0.75
	depression = 2.0
	for k in range(HOURS):
		doy = (k + 1) * 3600.0 / 86400.0
		win = season_winter(doy)
		cloud_smooth += a_sm * (tenths[k] / 10.0 - cloud_smooth)
		target = DEPRESSION_SCALE * ((3.2 + 4.6 * (1.0 - win)) * (1.0 - 0.8 * cloud_smooth) + 0.6 + 0.6 * humid_noise.next())
		if precip[k] > 0:
			target = 0.4
		# the air moistens and dries over a few hours, not from one hour to the next
		depression += 0.4 * (target - depression)
		td = t_smooth[k] - max(0.2, depression)
		td = min(td, temperature[k])
		# one decimal as in the file; relative humidity from the rounded values
		t1 = round(temperature[k], 1)
		td1 = min(round(td, 1), t1)
		dew[k] = td1
		rel_hum[k] = 100.0 * saturation_pressure(td1) / saturation_pressure(t1)

	# pressure
	p_mean = 101325.0 * math.exp(-ELEVATION / 8434.5)
	pressure = [0.0] * HOURS
	for k in range(HOURS):
		sh = solar_hour((k + 1) * 3600.0)
		pressure[k] = p_mean - 950.0 * w[k] + 350.0 * press_noise.next() + 60.0 * math.cos(4 * math.pi * (sh - 10.0) / 24.0)

	# wind
	speed = [0.0] * HOURS
	direction = [0.0] * HOURS
	for k in range(HOURS):
		doy = (k + 1) * 3600.0 / 86400.0
		win = season_winter(doy)
		sh = solar_hour((k + 1) * 3600.0)
		base = 2.7 + 1.1 * win
		day = 1.0 + 0.3 * max(0.0, math.cos(2 * math.pi * (sh - 14.0) / 24.0))
		v = base * math.exp(0.28 * w[k]) * day * math.exp(0.32 * wind_noise.next() - 0.05)
		if shower[k]:
			v *= 1.4
		v = round(v, 1)
		if v < 0.3:
			v = 0.0
		speed[k] = v
		# mean direction as the vector blend of the cyclonic (245 Deg) and anticyclonic (70 Deg) winds
		c = sigmoid(2.2 * w[k])
		x = c * math.sin(245 * DEG2RAD) + (1 - c) * math.sin(70 * DEG2RAD)
		y = c * math.cos(245 * DEG2RAD) + (1 - c) * math.cos(70 * DEG2RAD)
		d = math.atan2(x, y) / DEG2RAD + 35.0 * dir_noise.next()
		d = d % 360.0
		direction[k] = 0.0 if v == 0 else d

	return dict(cloud=cloud, tenths=tenths, precip=precip, shower=shower, temperature=temperature,
				dew=dew, rel_hum=rel_hum, pressure=pressure, speed=speed, direction=direction)


# --- writing ------------------------------------------------------------------------------

def weather_codes(precip, snow, shower, fog):
	"""The nine present weather digits of an EPW record (9 = not observed)."""
	d = ["9"] * 9
	if precip > 0:
		if snow:
			d[3] = "0" if precip < 0.5 else "1" if precip < 2.0 else "2"
		elif shower:
			d[1] = "3" if precip < 1.0 else "4" if precip < 4.0 else "5"
			if precip >= 6.0:
				d[0] = "0"		# thunderstorm
		else:
			d[1] = "0" if precip < 1.0 else "1" if precip < 4.0 else "2"
	elif fog:
		d[6] = "0"
	return "".join(d)


def write_files(wx):
	lines = []
	lines.append("LOCATION,%s,%s,%s,%s,%s,%.2f,%.2f,%.1f,%.1f"
				 % (CITY, STATE, COUNTRY, SOURCE, WMO, LATITUDE, LONGITUDE, TIME_ZONE, ELEVATION))
	lines.append("DESIGN CONDITIONS,0")
	lines.append("TYPICAL/EXTREME PERIODS,0")
	lines.append("GROUND TEMPERATURES,0")
	lines.append("HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0")
	lines.append("COMMENTS 1,Synthetic climate of the made-up location %s; not measured data" % CITY)
	lines.append("COMMENTS 2,Generated by generate_epw.py (seed %d); precipitation in field 34 is liquid-equivalent incl. snow" % SEED)
	lines.append("DATA PERIODS,1,1,Data,Sunday,1/1,12/31")

	stats = dict(ghi=0.0, dni_max=0.0, rain=0.0, snow=0.0, wet_hours=0, ir=0.0,
				 night_radiation=0, snow_hours=0)
	rain_file = []
	snow_we = 0.0				# snow water equivalent, mm
	days_since_snow = 88
	snowed_today = False
	k = 0
	for month in range(12):
		for day in range(DAYS_PER_MONTH[month]):
			for hour in range(24):
				t = wx["temperature"][k]
				t_prev = wx["temperature"][k - 1]
				t_hour = 0.5 * (t + t_prev)
				p = wx["precip"][k]
				is_snow = p > 0 and t_hour < SNOW_TEMPERATURE
				tenths = wx["tenths"][k]
				ghi, dni, dhi, etr, etrn, sh = hour_radiation(k, tenths / 10.0)
				ghi_i, dni_i, dhi_i = int(round(ghi)), int(round(dni)), int(round(dhi))
				# keep the rounded record consistent: global = diffuse + direct x sin(h)
				ghi_i = int(round(dhi_i + dni_i * sh))

				if is_snow:
					snow_we += p
					snowed_today = True
					stats["snow"] += p
					stats["snow_hours"] += 1
				elif p > 0:
					stats["rain"] += p
				if snow_we > 0:
					melt = 0.12 * max(0.0, t_hour) + (0.012 * p * max(0.0, t_hour) if not is_snow else 0.0)
					melt += 0.002 * ghi / 100.0		# a little melt by sunshine
					snow_we = max(0.0, snow_we - melt)
				snow_depth = int(round(snow_we))		# cm, fresh snow about ten times the water depth
				if hour == 23:
					days_since_snow = 0 if snowed_today else min(88, days_since_snow + 1)
					snowed_today = False

				td = wx["dew"][k]
				rh = int(round(min(100.0, wx["rel_hum"][k])))
				ir = sky_infrared(round(t, 1), td, tenths)
				fog = rh >= 98 and p == 0
				codes = weather_codes(p, is_snow, wx["shower"][k], fog)
				visibility = 0.5 if fog else (8.0 if p > 0 else 30.0 - 15.0 * tenths / 10.0)
				ceiling = 77777 if tenths <= 2 else int(round(300 + 3000 * (1.0 - tenths / 10.0)))
				precipitable = math.exp(0.07 * td + 2.2)
				aod = 0.08 + 0.08 * (1.0 - season_winter((k + 0.5) / 24.0))
				albedo = ALBEDO_SNOW if snow_depth > 0 else ALBEDO
				opaque = max(0, tenths - 1) if tenths > 0 else 0

				fields = [
					"%d" % YEAR, "%d" % (month + 1), "%d" % (day + 1), "%d" % (hour + 1), "60",
					"?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9",
					"%.1f" % t, "%.1f" % td, "%d" % rh, "%d" % int(round(wx["pressure"][k])),
					"%d" % int(round(etr)), "%d" % int(round(etrn)), "%d" % int(round(ir)),
					"%d" % ghi_i, "%d" % dni_i, "%d" % dhi_i,
					"%d" % int(round(110.0 * ghi_i)), "%d" % int(round(95.0 * dni_i)),
					"%d" % int(round(120.0 * dhi_i)), "9999",
					"%d" % (int(round(wx["direction"][k])) % 360), "%.1f" % wx["speed"][k],
					"%d" % tenths, "%d" % opaque, "%.1f" % visibility, "%d" % ceiling,
					"0", codes, "%.0f" % precipitable, "%.3f" % aod,
					"%d" % snow_depth, "%d" % days_since_snow, "%.2f" % albedo,
					"%.1f" % p, "1.0"
				]
				assert len(fields) == 35
				lines.append(",".join(fields))

				# one-quantity rain file: liquid rain only, at the middle of the hour
				rain = 0.0 if is_snow else p
				rain_file.append("%d %02d:30:00 %.1f" % (k // 24, k % 24, rain))

				stats["ghi"] += ghi_i
				stats["dni_max"] = max(stats["dni_max"], dni_i)
				stats["ir"] += ir
				if p > 0:
					stats["wet_hours"] += 1
				if sun_elevation(k * 3600.0 + 1800.0) <= 0 and (ghi_i or dni_i or dhi_i):
					stats["night_radiation"] += 1
				k += 1
	assert k == HOURS

	with open(EPW_FILE, "w", newline="\n") as f:
		f.write("\n".join(lines) + "\n")

	with open(CCD_FILE, "w", newline="\n") as f:
		f.write("# Liquid precipitation (rain) of the synthetic %s climate, the rain of\n" % CITY)
		f.write("# %s.epw without its snow hours; values belong to the middle of each hour.\n" % CITY)
		f.write("# Generated by generate_epw.py (seed %d); do not edit, regenerate instead.\n" % SEED)
		f.write("#\n")
		f.write("RainFluxHorizontal   kg/m2h\n\n")
		f.write("\n".join(rain_file) + "\n")
	return stats


def summary(wx, stats):
	T = wx["temperature"]
	n = float(HOURS)
	months = []
	k = 0
	for m in range(12):
		h = DAYS_PER_MONTH[m] * 24
		months.append(sum(T[k:k + h]) / h)
		k += h
	res = dict(
		t_mean=sum(T) / n, t_min=min(T), t_max=max(T),
		t_jan=months[0], t_jul=months[6],
		rh_mean=sum(min(100.0, r) for r in wx["rel_hum"]) / n,
		ghi_kwh=stats["ghi"] / 1000.0, dni_max=stats["dni_max"],
		precip=sum(wx["precip"]), rain=stats["rain"], snow=stats["snow"],
		wet_hours=stats["wet_hours"], snow_hours=stats["snow_hours"],
		ir_mean=stats["ir"] / n, wind_mean=sum(wx["speed"]) / n,
		cloud_mean=sum(wx["tenths"]) / n, p_mean=sum(wx["pressure"]) / n,
		night_radiation=stats["night_radiation"])
	print("Wrote %s and %s" % (EPW_FILE, CCD_FILE))
	print("  temperature: mean %.2f C, January %.1f C, July %.1f C, min %.1f C, max %.1f C"
		  % (res["t_mean"], res["t_jan"], res["t_jul"], res["t_min"], res["t_max"]))
	print("  relative humidity mean %.1f %%, pressure mean %.0f Pa, cloud cover mean %.1f tenths"
		  % (res["rh_mean"], res["p_mean"], res["cloud_mean"]))
	print("  global horizontal %.0f kWh/m2a, max direct normal %d W/m2, hours with radiation while the sun is down: %d"
		  % (res["ghi_kwh"], res["dni_max"], res["night_radiation"]))
	print("  long-wave sky radiation mean %.0f W/m2, wind speed mean %.2f m/s"
		  % (res["ir_mean"], res["wind_mean"]))
	print("  precipitation %.1f mm (rain %.1f mm, snow %.1f mm water), %d wet hours (%d with snow)"
		  % (res["precip"], res["rain"], res["snow"], res["wet_hours"], res["snow_hours"]))
	return res


def check(res):
	limits = [
		("annual mean temperature", res["t_mean"]) + LIMITS["t_mean"],
		("annual global horizontal radiation", res["ghi_kwh"]) + LIMITS["ghi_kwh"],
		("maximum direct normal radiation", res["dni_max"]) + LIMITS["dni_max"],
		("annual precipitation", res["precip"]) + LIMITS["precip"],
		("annual rain", res["rain"]) + LIMITS["rain"],
		("hours with radiation while the sun is down", res["night_radiation"], 0, 0),
	]
	ok = True
	for name, value, lo, hi in limits:
		if not (lo <= value <= hi):
			print("CHECK FAILED: %s = %g, expected %g..%g" % (name, value, lo, hi))
			ok = False
	return ok


def option(args, name, default):
	"""The value after the option name, or the default."""
	if name in args:
		i = args.index(name)
		if i + 1 >= len(args):
			raise SystemExit("%s needs a value" % name)
		return args[i + 1]
	return default


def main():
	args = sys.argv[1:]
	use_site(option(args, "--site", "Vallornheim"), option(args, "--out", HERE))
	wx = generate()
	stats = write_files(wx)
	res = summary(wx, stats)
	if "--check" in args:
		if not check(res):
			return 1
		print("All sanity checks passed.")
	return 0


if __name__ == "__main__":
	sys.exit(main())
