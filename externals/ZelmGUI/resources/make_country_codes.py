#!/usr/bin/env python3
"""Writes country_codes.json, the country table of the climate library, from Debian's
iso-codes tables (package iso-codes): ISO 3166-1 alpha-3 codes with their English names and
the top-level ISO 3166-2 subdivisions without their country prefix. Names are folded to
plain ASCII (diacritics dropped, an apostrophe written as '-', bracketed notes removed).

    python3 make_country_codes.py [iso-codes json directory] > country_codes.json
"""
import json
import re
import sys
import unicodedata

CONTINENTS = {
    "Europe": "ALA ALB AND AUT BEL BGR BIH BLR CHE CYP CZE DEU DNK EST FIN FRA FRO GBR GGY GIB GRC "
              "HRV HUN IMN IRL ISL ISR ITA JEY JOR LIE LTU LUX LVA MCO MDA MKD MLT MNE NLD NOR POL "
              "PRT PSE ROU SJM SMR SRB SVK SVN SWE SYR UKR VAT",
    "Asia": "AFG ARE ARM AZE BGD BHR BTN CHN GEO HKG IND IOT IRN IRQ JPN KAZ KGZ KHM KOR KWT LAO LBN "
            "LKA MAC MDV MMR MNG NPL OMN PAK PRK QAT RUS SAU THA TJK TKM TUR TWN UZB VNM YEM",
    "Africa": "AGO ATF BDI BEN BFA BWA CAF CIV CMR COD COG COM CPV DJI DZA EGY ERI ESH ESP ETH GAB GHA "
              "GIN GMB GNB GNQ KEN LBR LBY LSO MAR MDG MLI MOZ MRT MUS MWI MYT NAM NER NGA REU RWA SDN "
              "SEN SHN SLE SOM SSD STP SWZ SYC TCD TGO TUN TZA UGA ZAF ZMB ZWE",
    "Southwest Pacific": "ASM AUS BRN CCK COK CXR FJI FSM GUM IDN KIR MHL MNP MYS NCL NFK NIU NRU NZL "
                         "PCN PHL PLW PNG PYF SGP SLB TKL TLS TON TUV UMI VUT WLF WSM",
    "South America": "ARG BOL BRA CHL COL ECU FLK GUF GUY PER PRY SGS SUR URY VEN",
    "North and Central America": "ABW AIA ATG BES BHS BLM BLZ BMU BRB CAN CRI CUB CUW CYM DMA DOM GLP "
                                 "GRD GRL GTM HND HTI JAM KNA LCA MAF MEX MSR MTQ NIC PAN PRI SLV SPM "
                                 "SXM TCA TTO USA VCT VGB VIR",
    "Antarctica": "ATA BVT HMD",
}

# rows whose provinces are given here, not taken from the subdivision table
FIXED_PROVINCES = {
    "GBR": {"ENG": "England", "SCT": "Scotland", "WAL": "Wales", "NIR": "Northern Ireland"},
    "HMD": {},
}


def ascii_name(text):
    text = re.sub(r"\s*\[[^\]]*\]", "", text)
    text = text.replace("'", "-").replace("\u2019", "-")
    folded = unicodedata.normalize("NFKD", text)
    folded = "".join(c for c in folded if not unicodedata.combining(c))
    return folded.encode("ascii", "ignore").decode("ascii").strip()


def main():
    base = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/iso-codes/json"
    countries = json.load(open(base + "/iso_3166-1.json", encoding="utf-8"))["3166-1"]
    subdivisions = json.load(open(base + "/iso_3166-2.json", encoding="utf-8"))["3166-2"]
    continent_of = {code: name for name, codes in CONTINENTS.items() for code in codes.split()}
    alpha2_to_3 = {c["alpha_2"]: c["alpha_3"] for c in countries}

    provinces = {}
    for s in subdivisions:
        if "parent" in s:
            continue
        alpha2, key = s["code"].split("-", 1)
        provinces.setdefault(alpha2_to_3.get(alpha2), {})[key] = ascii_name(s["name"])

    table = {}
    for c in countries:
        code = c["alpha_3"]
        row = {"_name": ascii_name(c["name"]), "_continent": continent_of.get(code, "")}
        row.update(FIXED_PROVINCES.get(code, provinces.get(code, {})))
        table[code] = row
    table["California"] = {"_name": "Climate Zones", "_continent": "North and Central America",
                           "California": "CTZ 2016"}
    json.dump(table, sys.stdout, indent=1, sort_keys=True, ensure_ascii=True)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
