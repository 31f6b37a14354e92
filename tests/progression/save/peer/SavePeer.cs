// A real peer for the save stream: the platform's own binary formatter (mono) reading and writing the record
// with the same type names, member names and keyed members as the game.
//   mono SavePeer.exe write-new|write-full <file>   writes that record
//   mono SavePeer.exe check-new|check-full <file>   reads the file and compares every value (exit 1 on a mismatch)
//   mono SavePeer.exe dump <file>                   prints every value
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum CharacterId { MORVO, DOVU, ZOVOZ, DEDEDU, RIDIVAZI, MECHA, CHARACTER_COUNT }

public enum CostumeId { MORVO, PIRATE, SOLDIER, ZOMBIE, NINJA, WARRIOR, CLOWN, ASTRONAUT, COWBOY, FROG, KNIGHT, MARIACHI, VALKYRIE, PREHISPANIC, KIRIN, BASEBALL, BANANA, LUCHADOR, SAMURAI, PIG, DOVU, WITCH, CHEERLEADER, FRANKYS, XMAS, SAILORMOON, CATRINA, TINKERBELL, POPSTAR, HIPPIE, PHARAINA, NINJA2, QUEEN, ZOVOZ, BRIT, MAGO, HOOD, EASTER, ROBIN, POLICEMAN, FIREMAN, ALICE, DEDEDU, BIKER, QUIFFO, PUNK, CHEF, GANGSTA, AVIATOR, NAVY, ROMAN, PLUMBER, RIDIVAZI, BOXER, BATMAN, KARATE, LEONO, SHREDDER, GOLFER, BABYTIGER, KINGTIGER, DETECTIVE, RUSSIAN, PACHUCO, RAMBO, MECHA, COSTUME_COUNT }

public class TutorialManager {
  public enum TutorialType { MOVE, MAINTAIN, SHIELD, FIREMORVO, PANDAZIP, ZUNKABOOM, LAVA, DIAGONAL, SEEKING, ZIGZAG, COIN, NONE }
}

public class SaveManager {
  [Serializable]
  public class SaveData : ISerializable {
    public enum SAVE_VERSION { VERSION_100, VERSION_101 }

    [Serializable]
    public struct FriendInfo {
      public int Score;
      public string Name;
      public string Credential;
      public FriendInfo(string credential, string name, int score) { Score = score; Name = name; Credential = credential; }
    }

    public static readonly CostumeId[] AchievementCostumes = {
      CostumeId.BANANA, CostumeId.LUCHADOR, CostumeId.SAMURAI, CostumeId.PIG, CostumeId.NINJA2,
      CostumeId.QUEEN, CostumeId.ALICE, CostumeId.PLUMBER, CostumeId.RAMBO, CostumeId.MECHA };

    public int version = 1;
    public bool saveCouldChecked;
    public string nvsCommand = "none";
    public int Coins, scoreData, highScore;
    public bool IsHard;
    public int totalScorePoints;
    public bool pendientGift;
    public int giftPhase;
    public CharacterId currentCharacter;
    public List<CharacterId> charactersUnlocked;
    public CostumeId currentCostume;
    public List<CostumeId> costumesUnlocked;
    public Dictionary<CostumeId, int> costumesRepeated;
    public Dictionary<CostumeId, bool> costumesByAchievement = FreshCostumesByAchievement();
    public int gachaTurns;
    public int gachaPhase = 1;
    public bool gachaByAd;
    public List<TutorialManager.TutorialType> tutorialsPassed;
    public int deathCount, deathCountFirst10, consecutiveDeathCountFirst3;
    public bool useMusic = true, usePN, useSounds = true;
    public int initialRewardsCountWithFacebook, rewardCountNoFacebook, rewardCountWithFacebook;
    public long fbLoginRewardDate;
    public List<bool> achievementStatus;
    public List<FriendInfo> closestFriends;
    public bool enableSocial = true;

    public SaveData() {}

    public static Dictionary<CostumeId, bool> FreshCostumesByAchievement() {
      var flags = new Dictionary<CostumeId, bool>();
      foreach (var id in AchievementCostumes) flags.Add(id, false);
      return flags;
    }

    public static SaveData NewRecord() {
      var d = new SaveData();
      d.achievementStatus = new List<bool>();
      for (int i = 0; i < 45; i++) d.achievementStatus.Add(false);
      d.closestFriends = new List<FriendInfo>();
      d.tutorialsPassed = new List<TutorialManager.TutorialType>();
      d.charactersUnlocked = new List<CharacterId>(); d.charactersUnlocked.Add(CharacterId.MORVO);
      d.costumesUnlocked = new List<CostumeId>(); d.costumesUnlocked.Add(CostumeId.MORVO);
      d.costumesRepeated = new Dictionary<CostumeId, int>();
      d.costumesByAchievement = FreshCostumesByAchievement();
      d.gachaTurns = 0; d.gachaPhase = 1; d.gachaByAd = true;
      return d;
    }

    // The same record as the C++ tests' FullRecord().
    public static SaveData FullRecord() {
      var d = NewRecord();
      d.saveCouldChecked = true; d.nvsCommand = "maintenance_notice"; d.Coins = 123456; d.scoreData = 21;
      d.highScore = 987; d.IsHard = true; d.totalScorePoints = 55; d.pendientGift = true; d.giftPhase = 7;
      d.currentCharacter = CharacterId.RIDIVAZI;
      d.charactersUnlocked = new List<CharacterId> { CharacterId.MORVO, CharacterId.ZOVOZ, CharacterId.DOVU,
                                                     CharacterId.DEDEDU, CharacterId.RIDIVAZI, CharacterId.MECHA };
      d.currentCostume = CostumeId.BATMAN;
      d.costumesUnlocked = new List<CostumeId>();
      for (int i = 0; i < 66; i++) d.costumesUnlocked.Add((CostumeId)(i * 7 % 66));
      for (int i = 0; i < 66; i++) { int c = i * 5 % 66; d.costumesRepeated[(CostumeId)c] = 1 + c % 4; }
      bool pending = true;
      foreach (var id in AchievementCostumes) { d.costumesByAchievement[id] = pending; pending = !pending; }
      d.gachaTurns = 314; d.gachaPhase = 10; d.gachaByAd = false;
      foreach (int t in new[] { 8, 9, 6, 7, 10, 0, 1, 2, 3, 4, 5 }) d.tutorialsPassed.Add((TutorialManager.TutorialType)t);
      d.deathCount = 4000; d.deathCountFirst10 = 77; d.consecutiveDeathCountFirst3 = 2;
      d.useMusic = false; d.usePN = true; d.useSounds = false;
      d.initialRewardsCountWithFacebook = 3; d.rewardCountNoFacebook = 4; d.rewardCountWithFacebook = 5;
      d.fbLoginRewardDate = 637500000000000000L;
      for (int i = 0; i < d.achievementStatus.Count; i++) d.achievementStatus[i] = i % 3 == 0;
      for (int i = 0; i < 20; i++)
        d.closestFriends.Add(new FriendInfo("facebook:1000" + i, "Friend " + i + " \u00f1\U0001F43C", 1000 - i * 37));
      d.enableSocial = false;
      return d;
    }

    protected SaveData(SerializationInfo info, StreamingContext context) {
      version = info.GetInt32("saveVersion");
      saveCouldChecked = info.GetBoolean("saveCouldChecked");
      nvsCommand = info.GetString("nvsCommand");
      highScore = info.GetInt32("highScore");
      scoreData = info.GetInt32("ScoreData");
      totalScorePoints = info.GetInt32("totalScorePoints");
      giftPhase = info.GetInt32("GiftPhase");
      pendientGift = info.GetBoolean("PendientGift");
      IsHard = info.GetBoolean("IsHard");
      currentCharacter = (CharacterId)info.GetValue("currentCharacter", typeof(CharacterId));
      charactersUnlocked = (List<CharacterId>)info.GetValue("unlockedCharacters", typeof(List<CharacterId>));
      currentCostume = (CostumeId)info.GetValue("currentCostume", typeof(CostumeId));
      costumesUnlocked = (List<CostumeId>)info.GetValue("unlockedCostumes", typeof(List<CostumeId>));
      costumesRepeated = (Dictionary<CostumeId, int>)info.GetValue("repeatedCostumes", typeof(Dictionary<CostumeId, int>));
      costumesByAchievement = (Dictionary<CostumeId, bool>)info.GetValue("costumesByAchievement", typeof(Dictionary<CostumeId, bool>));
      gachaTurns = info.GetInt32("gachaTurns");
      gachaPhase = info.GetInt32("gachaPhase");
      gachaByAd = info.GetBoolean("gachaByAd");
      tutorialsPassed = (List<TutorialManager.TutorialType>)info.GetValue("tutorialsPassed", typeof(List<TutorialManager.TutorialType>));
      deathCount = info.GetInt32("deathCount");
      deathCountFirst10 = info.GetInt32("deathCountFirst10");
      consecutiveDeathCountFirst3 = info.GetInt32("deathConsecutiveCountFirst3");
      fbLoginRewardDate = info.GetInt64("rewardFacebookLoginDate");
      useMusic = info.GetBoolean("useMusic");
      usePN = info.GetBoolean("usePN");
      useSounds = info.GetBoolean("useSoundFx");
      initialRewardsCountWithFacebook = info.GetInt32("initialRewardTimesNoFacebook");
      rewardCountNoFacebook = info.GetInt32("rewardTimesNoFacebook");
      rewardCountWithFacebook = info.GetInt32("rewardTimesWithFacebook");
      achievementStatus = (List<bool>)info.GetValue("achievementListStatus", typeof(List<bool>));
      closestFriends = (List<FriendInfo>)info.GetValue("ClosestFriends", typeof(List<FriendInfo>));
      enableSocial = info.GetBoolean("ENABLE_SOCIAL");
      Coins = info.GetInt32("Coins");
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context) {
      info.AddValue("saveVersion", version);
      info.AddValue("saveCouldChecked", saveCouldChecked);
      info.AddValue("nvsCommand", nvsCommand);
      info.AddValue("highScore", highScore);
      info.AddValue("ScoreData", scoreData);
      info.AddValue("totalScorePoints", totalScorePoints);
      info.AddValue("GiftPhase", giftPhase);
      info.AddValue("PendientGift", pendientGift);
      info.AddValue("IsHard", IsHard);
      info.AddValue("currentCharacter", currentCharacter);
      info.AddValue("unlockedCharacters", charactersUnlocked);
      info.AddValue("currentCostume", currentCostume);
      info.AddValue("unlockedCostumes", costumesUnlocked);
      info.AddValue("repeatedCostumes", costumesRepeated);
      info.AddValue("costumesByAchievement", costumesByAchievement);
      info.AddValue("gachaTurns", gachaTurns);
      info.AddValue("gachaPhase", gachaPhase);
      info.AddValue("gachaByAd", gachaByAd);
      info.AddValue("tutorialsPassed", tutorialsPassed);
      info.AddValue("deathCount", deathCount);
      info.AddValue("deathCountFirst10", deathCountFirst10);
      info.AddValue("deathConsecutiveCountFirst3", consecutiveDeathCountFirst3);
      info.AddValue("rewardFacebookLoginDate", fbLoginRewardDate);
      info.AddValue("useMusic", useMusic);
      info.AddValue("usePN", usePN);
      info.AddValue("useSoundFx", useSounds);
      info.AddValue("initialRewardTimesNoFacebook", initialRewardsCountWithFacebook);
      info.AddValue("rewardTimesNoFacebook", rewardCountNoFacebook);
      info.AddValue("rewardTimesWithFacebook", rewardCountWithFacebook);
      info.AddValue("achievementListStatus", achievementStatus);
      info.AddValue("ClosestFriends", closestFriends);
      info.AddValue("ENABLE_SOCIAL", enableSocial);
      info.AddValue("Coins", Coins);
    }

    static string Join<T>(IEnumerable<T> items) {
      var parts = new List<string>();
      foreach (var item in items) parts.Add(item.ToString());
      return "[" + string.Join(",", parts.ToArray()) + "]";
    }

    static string Friends(List<FriendInfo> friends) {
      var parts = new List<string>();
      foreach (var f in friends) parts.Add(f.Score + "/" + f.Name + "/" + f.Credential);
      return "[" + string.Join(",", parts.ToArray()) + "]";
    }

    // Every value, one per line, in key order (maps in their enumeration order).
    public string Dump() {
      var s = new StringBuilder();
      s.Append("saveVersion=").Append(version).Append('\n');
      s.Append("saveCouldChecked=").Append(saveCouldChecked).Append('\n');
      s.Append("nvsCommand=").Append(nvsCommand).Append('\n');
      s.Append("highScore=").Append(highScore).Append('\n');
      s.Append("ScoreData=").Append(scoreData).Append('\n');
      s.Append("totalScorePoints=").Append(totalScorePoints).Append('\n');
      s.Append("GiftPhase=").Append(giftPhase).Append('\n');
      s.Append("PendientGift=").Append(pendientGift).Append('\n');
      s.Append("IsHard=").Append(IsHard).Append('\n');
      s.Append("currentCharacter=").Append(currentCharacter).Append('\n');
      s.Append("unlockedCharacters=").Append(Join(charactersUnlocked)).Append('\n');
      s.Append("currentCostume=").Append(currentCostume).Append('\n');
      s.Append("unlockedCostumes=").Append(Join(costumesUnlocked)).Append('\n');
      s.Append("repeatedCostumes=").Append(Join(costumesRepeated)).Append('\n');
      s.Append("costumesByAchievement=").Append(Join(costumesByAchievement)).Append('\n');
      s.Append("gachaTurns=").Append(gachaTurns).Append('\n');
      s.Append("gachaPhase=").Append(gachaPhase).Append('\n');
      s.Append("gachaByAd=").Append(gachaByAd).Append('\n');
      s.Append("tutorialsPassed=").Append(Join(tutorialsPassed)).Append('\n');
      s.Append("deathCount=").Append(deathCount).Append('\n');
      s.Append("deathCountFirst10=").Append(deathCountFirst10).Append('\n');
      s.Append("deathConsecutiveCountFirst3=").Append(consecutiveDeathCountFirst3).Append('\n');
      s.Append("rewardFacebookLoginDate=").Append(fbLoginRewardDate).Append('\n');
      s.Append("useMusic=").Append(useMusic).Append('\n');
      s.Append("usePN=").Append(usePN).Append('\n');
      s.Append("useSoundFx=").Append(useSounds).Append('\n');
      s.Append("initialRewardTimesNoFacebook=").Append(initialRewardsCountWithFacebook).Append('\n');
      s.Append("rewardTimesNoFacebook=").Append(rewardCountNoFacebook).Append('\n');
      s.Append("rewardTimesWithFacebook=").Append(rewardCountWithFacebook).Append('\n');
      s.Append("achievementListStatus=").Append(Join(achievementStatus)).Append('\n');
      s.Append("ClosestFriends=").Append(Friends(closestFriends)).Append('\n');
      s.Append("ENABLE_SOCIAL=").Append(enableSocial).Append('\n');
      s.Append("Coins=").Append(Coins).Append('\n');
      return s.ToString();
    }
  }
}

// Maps the game's library (any version) to this program's assembly, and the comparer name of the game's
// runtime to this runtime's default comparer of costumes.
class PeerBinder : SerializationBinder {
  const string GameLibrary = "MorvoZunkaroo";

  static string Mine { get { return typeof(SaveManager).Assembly.FullName; } }

  static string ReplaceGameLibrary(string text) {
    var s = new StringBuilder();
    int at = 0;
    while (true) {
      int found = text.IndexOf(", " + GameLibrary, at, StringComparison.Ordinal);
      if (found < 0) break;
      int end = text.IndexOf(']', found);
      s.Append(text, at, found - at).Append(", ").Append(Mine);
      at = end;
    }
    return s.Append(text, at, text.Length - at).ToString();
  }

  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName.StartsWith("System.Collections.Generic.EqualityComparer`1+DefaultComparer"))
      return EqualityComparer<CostumeId>.Default.GetType();
    string type = ReplaceGameLibrary(typeName);
    string assembly = assemblyName.StartsWith(GameLibrary) ? Mine : assemblyName;
    return Type.GetType(type + ", " + assembly, true);
  }
}

static class Program {
  static int Main(string[] args) {
    if (args.Length != 2) { Console.Error.WriteLine("usage: SavePeer write-new|write-full|check-new|check-full|dump <file>"); return 2; }
    var formatter = new BinaryFormatter();
    formatter.Binder = new PeerBinder();
    string mode = args[0], path = args[1];
    if (mode.StartsWith("write-")) {
      var record = mode == "write-full" ? SaveManager.SaveData.FullRecord() : SaveManager.SaveData.NewRecord();
      using (var file = File.Create(path)) formatter.Serialize(file, record);
      return 0;
    }
    SaveManager.SaveData read;
    using (var file = File.OpenRead(path)) read = (SaveManager.SaveData)formatter.Deserialize(file);
    if (mode == "dump") { Console.Write(read.Dump()); return 0; }
    var expected = mode == "check-full" ? SaveManager.SaveData.FullRecord() : SaveManager.SaveData.NewRecord();
    string[] got = read.Dump().Split('\n'), want = expected.Dump().Split('\n');
    int mismatches = 0;
    for (int i = 0; i < want.Length; i++) {
      if (got[i] != want[i]) { Console.Error.WriteLine("mismatch: got " + got[i] + ", expected " + want[i]); mismatches++; }
    }
    Console.WriteLine(mismatches == 0 ? "all 33 values match" : mismatches + " values differ");
    return mismatches == 0 ? 0 : 1;
  }
}
