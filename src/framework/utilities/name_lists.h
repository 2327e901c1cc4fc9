/*
 * Supplies the fixed word lists from which random people and cities are named. The picking code
 * takes an index below a list's size, so each entry has the same chance and a repeated one counts
 * twice. Array sizes are deduced from the entries, so adding or removing one needs no other edit.
 * Both the length and the order decide which entry a given draw lands on, so a change to either
 * alters the names that a seeded generator yields.
 */
#pragma once

#include <array>

namespace TW::Kessit::Utilities {

// "Alex" and "Chris" each appear twice among the 77 entries, so each comes up 2 times in 77 and
// the other names once. Removing the repeats would even out the odds and shorten the range of the
// draw. The elements are pointers to literals, and deduction needs them all to be of one type, so
// a new entry has to be a plain literal too.
inline constexpr std::array kMaleNames{
    "Gabe",  "Cliff", "Tim",   "Ron",   "Jon",   "John",  "Mike",  "Seth",   "Alex",  "Chris", "Owen",
    "Liam",  "Noah",  "Ethan", "Mason", "Logan", "Lucas", "Henry", "Jack",   "Levi",  "Sam",   "Ben",
    "Dan",   "Eli",   "Finn",  "Gus",   "Hugo",  "Ian",   "Joel",  "Kyle",   "Leo",   "Max",   "Ned",
    "Omar",  "Paul",  "Quinn", "Ravi",  "Saul",  "Theo",  "Umar",  "Vince",  "Wade",  "Yusuf", "Zach",
    "Aaron", "Caleb", "Diego", "Emil",  "Felix", "Grant", "Hank",  "Ivan",   "Jude",  "Kenji", "Luis",
    "Marco", "Nils",  "Oscar", "Pete",  "Ray",   "Scott", "Tom",   "Victor", "Walt",  "Alex",  "Chris",
    "Arlo",  "Dean",  "Hal",   "Miles", "Otto",  "Bruce", "Clark", "Tyler",  "Jared", "Brad",  "Jason"};

// All 140 entries differ, though some only in spelling, such as "Sophia" and "Sofia" or "Lily" and
// "Lilly". When the gender is random, the list is chosen first and evenly, so the longer list does
// not make female names more frequent: "Emma" then has a chance of 1 in 280, and "Liam" 1 in 154.
inline constexpr std::array kFemaleNames{
    "Emma",    "Olivia",   "Sophia", "Ava",       "Isabella", "Mia",     "Abigail", "Emily",   "Charlotte",
    "Harper",  "Madison",  "Amelia", "Elizabeth", "Sofia",    "Evelyn",  "Avery",   "Chloe",   "Ella",
    "Grace",   "Victoria", "Aubrey", "Scarlett",  "Zoey",     "Addison", "Lily",    "Lillian", "Natalie",
    "Hannah",  "Aria",     "Layla",  "Ada",       "Aisha",    "Alice",   "Alma",    "Amber",   "Amy",
    "Anna",    "April",    "Astrid", "Aurora",    "Bea",      "Bella",   "Beth",    "Bonnie",  "Briar",
    "Camille", "Cara",     "Carmen", "Celia",     "Clara",    "Cleo",    "Cora",    "Dahlia",  "Daisy",
    "Dana",    "Daphne",   "Delia",  "Dora",      "Eden",     "Edith",   "Elena",   "Elsa",    "Erin",
    "Esme",    "Eva",      "Faith",  "Farah",     "Fern",     "Fiona",   "Flora",   "Freya",   "Gemma",
    "Gina",    "Greta",    "Gwen",   "Hana",      "Hazel",    "Heather", "Heidi",   "Holly",   "Hope",
    "Ida",     "Imani",    "Ines",   "Iris",      "Ivy",      "Jade",    "Jasmine", "Joy",     "Julia",
    "June",    "Kate",     "Keira",  "Lara",      "Laurel",   "Leah",    "Lena",    "Lola",    "Lucy",
    "Luna",    "Mabel",    "Maya",   "Mei",       "Mila",     "Myrtle",  "Nadia",   "Naomi",   "Nina",
    "Nora",    "Olive",    "Opal",   "Pearl",     "Poppy",    "Priya",   "Rita",    "Rosa",    "Ruby",
    "Ruth",    "Sadie",    "Sage",   "Sara",      "Stella",   "Tara",    "Tess",    "Thea",    "Uma",
    "Vera",    "Violet",   "Wendy",  "Willow",    "Wren",     "Yara",    "Yuki",    "Zara",    "Zelda",
    "Jordyn",  "Ariel",    "Everly", "Lilly",     "Paige"};

// Mixes real places with invented ones such as "New Bradton", so an entry cannot be relied on to
// exist on a map. Some entries contain a space, which matters to code that splits or measures the
// text.
inline constexpr std::array kCityNames{
    "Alabama",   "New York",  "Old York",    "Bangkok",     "Lisbon",         "Accra",       "Amsterdam",
    "Ankara",    "Athens",    "Auckland",    "Austin",      "Baku",           "Barcelona",   "Beijing",
    "Beirut",    "Belfast",   "Belgrade",    "Bergen",      "Berlin",         "Bern",        "Bogota",
    "Bologna",   "Boston",    "Bremen",      "Brisbane",    "Bristol",        "Brussels",    "Budapest",
    "Cairo",     "Calgary",   "Cardiff",     "Chicago",     "Colombo",        "Copenhagen",  "Cork",
    "Dakar",     "Dallas",    "Delhi",       "Denver",      "Dhaka",          "Doha",        "Dresden",
    "Dubai",     "Dublin",    "Edinburgh",   "Florence",    "Geneva",         "Genoa",       "Ghent",
    "Glasgow",   "Hamburg",   "Hanoi",       "Havana",      "Helsinki",       "Houston",     "Istanbul",
    "Jaipur",    "Jakarta",   "Kampala",     "Karachi",     "Kigali",         "Krakow",      "Kyoto",
    "Lagos",     "Leeds",     "Lima",        "London",      "Lyon",           "Madrid",      "Manila",
    "Marseille", "Melbourne", "Miami",       "Milan",       "Montreal",       "Mumbai",      "Munich",
    "Nairobi",   "Naples",    "Nice",        "Osaka",       "Oslo",           "Ottawa",      "Oxford",
    "Paris",     "Perth",     "Porto",       "Prague",      "Quebec",         "Quito",       "Rabat",
    "Riga",      "Rome",      "Santiago",    "Seattle",     "Seoul",          "Seville",     "Shanghai",
    "Singapore", "Sofia",     "Stockholm",   "Sydney",      "Taipei",         "Tallinn",     "Tbilisi",
    "Tokyo",     "Toronto",   "Tunis",       "Turin",       "Utrecht",        "Valencia",    "Vancouver",
    "Venice",    "Vienna",    "Vilnius",     "Warsaw",      "Wellington",     "Zagreb",      "Zurich",
    "Fernbrook", "Mossford",  "New Bradton", "Old Bradton", "New Metropolis", "Old Clayton", "New Clayton"};

}  // namespace TW::Kessit::Utilities
