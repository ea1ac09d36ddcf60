package com.sdk.quorvel;

import java.util.List;
import java.util.function.BiFunction;

/** Where every stand-in method ends up, in place of an ad network. */
public final class StandIn {
  /** From a method's name and arguments to its text. A test may put its own here. */
  public static BiFunction<String, List<Object>, String> handler = (method, arguments) -> withoutAds(method);

  private StandIn() {}

  public static String called(String method, Object... arguments) {
    return handler.apply(method, List.of(arguments));
  }

  public static String withoutAds(String method) {
    return switch (method) {
      // Otherwise the first screen would wait a minute for one.
      case "isLoadinterstitialAd" -> "YES";
      case "bannerHeight" -> "0";
      default -> "";
    };
  }
}
